#pragma once

#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Removes attributes whose value is empty.
struct RemoveEmptyAttrs : Toggle {
  static constexpr std::string_view kName = "RemoveEmptyAttrs";
};

JobResult run(const RemoveEmptyAttrs&, ast::Context& context);

}  // namespace zuph::optimiser
