#pragma once

#include <optional>
#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Multiplies the `transform` of a path into its data.
struct ApplyTransforms {
  static constexpr std::string_view kName = "ApplyTransforms";

  /// The factor by which the scale of a stroke is rounded: 100 keeps two places. Unset: no
  /// rounding.
  std::optional<double> transform_precision;
  /// Also transform stroked paths, rescaling the stroke.
  bool apply_transforms_stroked = true;

  static void describe(auto& record, auto&& member) {
    member("transformPrecision", record.transform_precision);
    member("applyTransformsStroked", record.apply_transforms_stroked);
  }
};

JobResult run(const ApplyTransforms& options, ast::Context& context);

}  // namespace zuph::optimiser
