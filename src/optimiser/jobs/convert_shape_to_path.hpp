#pragma once

#include <cstdint>
#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Rewrites basic shapes as paths.
struct ConvertShapeToPath {
  static constexpr std::string_view kName = "ConvertShapeToPath";

  /// Also convert circles and ellipses.
  bool convert_arcs = false;
  /// Decimal places of the path data.
  std::int32_t float_precision = 3;

  static void describe(auto& record, auto&& member) {
    member("convertArcs", record.convert_arcs);
    member("floatPrecision", record.float_precision);
  }
};

JobResult run(const ConvertShapeToPath& options, ast::Context& context);

}  // namespace zuph::optimiser
