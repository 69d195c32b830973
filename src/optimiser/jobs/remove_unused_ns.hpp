#pragma once

#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Removes namespace declarations that no name uses.
struct RemoveUnusedNS : Toggle {
  static constexpr std::string_view kName = "RemoveUnusedNS";
};

JobResult run(const RemoveUnusedNS&, ast::Context& context);

}  // namespace zuph::optimiser
