#pragma once

#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Rewrites ellipses with equal radii as circles.
struct ConvertEllipseToCircle : Toggle {
  static constexpr std::string_view kName = "ConvertEllipseToCircle";
};

JobResult run(const ConvertEllipseToCircle&, ast::Context& context);

}  // namespace zuph::optimiser
