#pragma once

#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Replaces gradients that have a single stop by their flat colour.
struct ConvertOneStopGradients : Toggle {
  static constexpr std::string_view kName = "ConvertOneStopGradients";
};

JobResult run(const ConvertOneStopGradients&, ast::Context& context);

}  // namespace zuph::optimiser
