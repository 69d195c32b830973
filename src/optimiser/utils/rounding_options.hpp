#pragma once

#include <cstdint>

namespace zuph::optimiser {

/// The options of both jobs that round the numbers of attributes.
struct RoundingOptions {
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

}  // namespace zuph::optimiser
