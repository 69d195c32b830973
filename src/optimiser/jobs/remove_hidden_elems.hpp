#pragma once

#include <optional>
#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Removes elements that can never show. An unset option counts as true.
struct RemoveHiddenElems {
  static constexpr std::string_view kName = "RemoveHiddenElems";

  /// Remove elements with `visibility: hidden`.
  std::optional<bool> is_hidden;
  /// Remove elements with `display: none`.
  std::optional<bool> display_none;
  /// Remove elements with an opacity of zero.
  std::optional<bool> opacity_zero;
  /// Remove circles with an `r` of zero.
  std::optional<bool> circle_r_zero;
  /// Remove ellipses with an `rx` of zero.
  std::optional<bool> ellipse_rx_zero;
  /// Remove ellipses with an `ry` of zero.
  std::optional<bool> ellipse_ry_zero;
  /// Remove rectangles with a `width` of zero.
  std::optional<bool> rect_width_zero;
  /// Remove rectangles with a `height` of zero.
  std::optional<bool> rect_height_zero;
  /// Remove patterns with a `width` of zero.
  std::optional<bool> pattern_width_zero;
  /// Remove patterns with a `height` of zero.
  std::optional<bool> pattern_height_zero;
  /// Remove images with a `width` of zero.
  std::optional<bool> image_width_zero;
  /// Remove images with a `height` of zero.
  std::optional<bool> image_height_zero;
  /// Remove paths that draw nothing.
  std::optional<bool> path_empty_d;
  /// Remove polylines without points.
  std::optional<bool> polyline_empty_points;
  /// Remove polygons without points.
  std::optional<bool> polygon_empty_points;

  static void describe(auto& record, auto&& member) {
    member("isHidden", record.is_hidden);
    member("displayNone", record.display_none);
    member("opacityZero", record.opacity_zero);
    member("circleRZero", record.circle_r_zero);
    member("ellipseRxZero", record.ellipse_rx_zero);
    member("ellipseRyZero", record.ellipse_ry_zero);
    member("rectWidthZero", record.rect_width_zero);
    member("rectHeightZero", record.rect_height_zero);
    member("patternWidthZero", record.pattern_width_zero);
    member("patternHeightZero", record.pattern_height_zero);
    member("imageWidthZero", record.image_width_zero);
    member("imageHeightZero", record.image_height_zero);
    member("pathEmptyD", record.path_empty_d);
    member("polylineEmptyPoints", record.polyline_empty_points);
    member("polygonEmptyPoints", record.polygon_empty_points);
  }
};

JobResult run(const RemoveHiddenElems& options, ast::Context& context);

}  // namespace zuph::optimiser
