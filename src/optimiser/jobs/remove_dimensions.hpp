#pragma once

#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Trades the `width` and `height` of `<svg>` for a `viewBox`, so that it fits its container.
struct RemoveDimensions : Toggle {
  static constexpr std::string_view kName = "RemoveDimensions";
};

JobResult run(const RemoveDimensions&, ast::Context& context);

}  // namespace zuph::optimiser
