#pragma once

#include <cstdint>
#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Rounds the attributes that hold a single number.
struct CleanupNumericValues {
  static constexpr std::string_view kName = "CleanupNumericValues";

  /// Decimal places to keep, 5 at most.
  std::uint8_t float_precision = 3;
  /// Accepted and carried; has no effect.
  bool default_px = true;
  /// Rewrite lengths in absolute units as pixels.
  bool convert_to_px = true;

  static void describe(auto& record, auto&& member) {
    member("floatPrecision", record.float_precision);
    member("defaultPx", record.default_px);
    member("convertToPx", record.convert_to_px);
  }
};

JobResult run(const CleanupNumericValues& options, ast::Context& context);

}  // namespace zuph::optimiser
