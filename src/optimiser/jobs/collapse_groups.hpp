#pragma once

#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Replaces groups that add nothing by their children.
struct CollapseGroups : Toggle {
  static constexpr std::string_view kName = "CollapseGroups";
};

JobResult run(const CollapseGroups&, ast::Context& context);

}  // namespace zuph::optimiser
