#pragma once

#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Removes definitions that have no id to be referenced by.
struct RemoveUselessDefs : Toggle {
  static constexpr std::string_view kName = "RemoveUselessDefs";
};

JobResult run(const RemoveUselessDefs&, ast::Context& context);

}  // namespace zuph::optimiser
