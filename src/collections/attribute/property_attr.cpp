/*
 * Maps typed CSS properties to presentation attributes and back through two tables built at
 * compile time. The first is written by hand and the second is derived from it, so a new pair is
 * entered once.
 */
#include "collections/attribute/property_attr.hpp"

#include <array>
#include <cstddef>

namespace zuph::collections {
namespace {

/// In the order of `css::PropertyId`.
constexpr auto kAttrOfProperty = [] {
  using enum AttrId;
  // clang-format off
  return std::array{
      ClipPath, ClipRule, Color, ColorInterpolation, ColorInterpolationFilters, ColorRendering,
      Cursor, Direction, Display, Fill, FillOpacity, FillRule, Filter, Font, FontFamily, FontSize,
      FontStretch, FontStyle, FontWeight, ImageRendering, LetterSpacing, Marker, MarkerEnd,
      MarkerMid, MarkerStart, Mask, Opacity, Overflow, ShapeRendering, Stroke, StrokeDasharray,
      StrokeDashoffset, StrokeLinecap, StrokeLinejoin, StrokeMiterlimit, StrokeOpacity,
      StrokeWidth, TextDecoration, TextRendering, Transform, TransformOrigin, UnicodeBidi,
      Visibility, WordSpacing, Unknown};
  // clang-format on
}();
// The one extra entry is `Unknown`, which answers for `Other`. This catches a missing entry, but
// not two that have changed places.
static_assert(kAttrOfProperty.size() == css::kTypedPropertyCount + 1);

constexpr auto kPropertyOfAttr = [] {
  std::array<css::PropertyId, kAttrCount + 1> table{};
  // Without this, attributes that have no property would hold the value zero and so map to the
  // first property in the list.
  table.fill(css::PropertyId::Other);
  for (std::size_t i = 0; i < kAttrOfProperty.size(); ++i) {
    table[index_of(kAttrOfProperty[i])] = static_cast<css::PropertyId>(i);
  }
  return table;
}();

}  // namespace

AttrId from_property_id(css::PropertyId id) {
  // The index is not checked, so `id` must not lie beyond `Other`.
  return kAttrOfProperty[static_cast<std::size_t>(id)];
}

css::PropertyId to_property_id(AttrId id) { return kPropertyOfAttr[index_of(id)]; }

}  // namespace zuph::collections
