#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zuph::css {

/// The properties whose values are typed. Each is also a presentation attribute.
enum class PropertyId : std::uint8_t {
  ClipPath,
  ClipRule,
  Color,
  ColorInterpolation,
  ColorInterpolationFilters,
  ColorRendering,
  Cursor,
  Direction,
  Display,
  Fill,
  FillOpacity,
  FillRule,
  Filter,
  Font,
  FontFamily,
  FontSize,
  FontStretch,
  FontStyle,
  FontWeight,
  ImageRendering,
  LetterSpacing,
  Marker,
  MarkerEnd,
  MarkerMid,
  MarkerStart,
  Mask,
  Opacity,
  Overflow,
  ShapeRendering,
  Stroke,
  StrokeDasharray,
  StrokeDashoffset,
  StrokeLinecap,
  StrokeLinejoin,
  StrokeMiterlimit,
  StrokeOpacity,
  StrokeWidth,
  TextDecoration,
  TextRendering,
  Transform,
  TransformOrigin,
  UnicodeBidi,
  Visibility,
  WordSpacing,
  /// Every other name, custom and vendor-prefixed ones included.
  Other,
};

inline constexpr std::size_t kTypedPropertyCount = static_cast<std::size_t>(PropertyId::Other);

/// The property called `name`, which is in lower case.
PropertyId find_property(std::string_view name);

/// The name of a typed property; empty for `Other`.
std::string_view name_of(PropertyId id);

/// `name` without a leading `-webkit-`, `-moz-`, `-ms-` or `-o-`. Browsers take many prefixed
/// names for the standard ones.
std::string_view without_vendor_prefix(std::string_view name);

}  // namespace zuph::css
