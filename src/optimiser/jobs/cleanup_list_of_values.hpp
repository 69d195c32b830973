#pragma once

#include <cstdint>
#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Rounds the numbers of attributes, those in lists included.
struct CleanupListOfValues {
  static constexpr std::string_view kName = "CleanupListOfValues";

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

JobResult run(const CleanupListOfValues& options, ast::Context& context);

}  // namespace zuph::optimiser
