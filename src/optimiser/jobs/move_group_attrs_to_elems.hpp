#pragma once

#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Pushes the `transform` of a group down onto its children.
struct MoveGroupAttrsToElems : Toggle {
  static constexpr std::string_view kName = "MoveGroupAttrsToElems";
};

JobResult run(const MoveGroupAttrsToElems&, ast::Context& context);

}  // namespace zuph::optimiser
