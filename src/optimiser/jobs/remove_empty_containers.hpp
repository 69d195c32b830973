#pragma once

#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Removes container elements without children.
struct RemoveEmptyContainers : Toggle {
  static constexpr std::string_view kName = "RemoveEmptyContainers";
};

JobResult run(const RemoveEmptyContainers&, ast::Context& context);

}  // namespace zuph::optimiser
