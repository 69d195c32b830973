#pragma once

#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Removes presentation attributes that a group neither uses nor passes on.
struct RemoveNonInheritableGroupAttrs : Toggle {
  static constexpr std::string_view kName = "RemoveNonInheritableGroupAttrs";
};

JobResult run(const RemoveNonInheritableGroupAttrs&, ast::Context& context);

}  // namespace zuph::optimiser
