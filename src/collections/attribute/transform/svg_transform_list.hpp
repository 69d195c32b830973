#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "collections/attribute/transform/svg_transform.hpp"

namespace zuph::collections {

/// The value of `transform`, `gradientTransform` and `patternTransform`. The last item acts on a
/// point first.
struct SVGTransformList {
  std::vector<SVGTransform> items;

  /// Reads items for as long as it can, so it never refuses: an unreadable one is left for the
  /// caller's check of trailing text. Only SVG 1.1's six functions are read, in their own case and
  /// without units: renderers ignore the whole attribute for `rotate(45deg)`, `translateX(5)` or
  /// `SCALE(2)`, though the CSS property takes the first and the last.
  static std::optional<SVGTransformList> parse(
      parse::Parser& parser, SVGTransform::Angles angles = SVGTransform::Angles::WrittenAlike);

  /// Whether renderers read the whole text as a list, whatever angle they then turn by: they read
  /// `rotate(99999999999999999999)`, which the grammar holds as written.
  static bool is_read(std::string_view text);

  /// None when any function has no SVG form.
  static std::optional<SVGTransformList> from_css(const css::TransformList& list);

  /// The shortest rounded list of simple transforms that multiplies back to the matrix `item`, or
  /// else the rounded matrix. Any other item comes back alone and unrounded.
  static SVGTransformList optimise(const SVGTransform& item, const TransformPrecisions& precisions);

  /// One function for each item.
  [[nodiscard]] css::TransformList to_css() const;

  /// The product of the items; none when it depends on layout, leaves the plane or overflows.
  [[nodiscard]] std::optional<Matrix> to_matrix() const;

  bool operator==(const SVGTransformList&) const = default;
};

/// Writes the items with nothing between them.
void write(const SVGTransformList& list, css::Printer& printer);

}  // namespace zuph::collections
