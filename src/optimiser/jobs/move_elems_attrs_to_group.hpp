#pragma once

#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Hoists the attributes that all children of a group share onto the group.
struct MoveElemsAttrsToGroup : Toggle {
  static constexpr std::string_view kName = "MoveElemsAttrsToGroup";
};

JobResult run(const MoveElemsAttrsToGroup&, ast::Context& context);

}  // namespace zuph::optimiser
