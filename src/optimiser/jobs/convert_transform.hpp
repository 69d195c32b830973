#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Rewrites transform lists as shorter ones with the same effect.
struct ConvertTransform {
  static constexpr std::string_view kName = "ConvertTransform";

  /// Use the short forms of transform functions.
  bool convert_to_shorts = true;
  /// Decimal places of angles. Unset: adapted to the values.
  std::optional<std::int32_t> deg_precision;
  /// Decimal places of other numbers.
  std::int32_t float_precision = 3;
  /// Decimal places of matrix values.
  std::int32_t transform_precision = 5;
  /// Decompose matrices into transform functions.
  bool matrix_to_transform = true;
  /// Fold translate, rotate, translate into one rotation about a centre.
  bool short_rotate = true;
  /// Drop transforms that change nothing.
  bool remove_useless = true;
  /// Multiply a list into one transform.
  bool collapse_into_one = true;

  static void describe(auto& record, auto&& member) {
    member("convertToShorts", record.convert_to_shorts);
    member("degPrecision", record.deg_precision);
    member("floatPrecision", record.float_precision);
    member("transformPrecision", record.transform_precision);
    member("matrixToTransform", record.matrix_to_transform);
    member("shortRotate", record.short_rotate);
    member("removeUseless", record.remove_useless);
    member("collapseIntoOne", record.collapse_into_one);
  }
};

JobResult run(const ConvertTransform& options, ast::Context& context);

}  // namespace zuph::optimiser
