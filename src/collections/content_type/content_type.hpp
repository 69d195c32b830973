#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "collections/attribute/attr_id.hpp"

namespace zuph::collections {

/// How an attribute's text, or each item of its list, is read and written. A kind is held in the
/// type of its own name unless its comment names another.
enum class ContentKind : std::uint8_t {
  // Held as `Text`, or in a `TextList`.
  Anything,
  Url,
  MediaType,
  Id,
  IdReference,
  ClassName,
  Target,
  FilterInput,
  ColorProfileName,
  AutoFocus,

  Keyword,     ///< `css::Keyword`: one of the type's keywords and nothing else.
  CssKeyword,  ///< `css::Keyword`: one of the CSS property's keywords, in any case.

  Integer,
  Number,       ///< `css::Number`, read as SVG spells numbers.
  ExactNumber,  ///< `css::Number` that is data, such as a `seed`, and keeps all its digits.
  RepeatCount,  ///< `css::Number` above zero.
  Opacity,      ///< `css::Alpha`.
  NumberOptionalNumber,
  NumberOrPercentage,  ///< `css::Number` or `css::Percentage`.
  Angle,
  Orient,  ///< `css::Angle` or `css::Number`.
  Length,  ///< `css::LengthPercentage` that is never a `calc()`.
  LengthPercentage,
  LengthOrAuto,  ///< `css::LengthPercentage`, for the radii.
  LengthOrNumber,
  ViewBox,
  PreserveAspectRatio,

  SVGTransformList,
  Position,
  Path,
  Points,

  ClockValue,
  TimingValue,
  KeySpline,

  Style,  ///< `css::DeclarationBlock`.
  MediaQueryList,

  BaselineShift,
  Clip,
  ClipPath,
  Color,
  ColorProfile,
  Cursor,
  Display,
  EnableBackground,
  Filter,  ///< `css::FilterList`.
  Font,
  FontFamily,
  FontSize,
  FontSizeAdjust,
  FontStretch,
  FontStyle,
  FontVariant,
  FontWeight,
  GlyphOrientationHorizontal,  ///< `GlyphOrientation`.
  GlyphOrientationVertical,    ///< `GlyphOrientation`.
  Kerning,
  Marker,
  Mask,
  Overflow,
  Paint,
  PaintOrder,
  StrokeDasharray,  ///< `css::DashArray`.
  TextDecoration,
  TextSpacing,  ///< `css::Spacing`.
};

/// What stands between the items of a list.
enum class Separator : std::uint8_t {
  None,  ///< The value is no list.
  Space,
  CommaWsp,  ///< Commas or white space when read, a space when written.
  Semicolon,
};

/// Everything that reading and writing need to know about an attribute.
struct ContentType {
  ContentKind kind = ContentKind::Anything;
  Separator separator = Separator::None;
  /// Whether the value may be `inherit`.
  bool inheritable = false;
  /// Words that may stand in place of a value of the kind, as `auto` does for `rx`. They are held
  /// as `css::Keyword`, and case matters.
  std::span<const std::string_view> keywords = {};

  constexpr bool is_list() const { return separator != Separator::None; }
};

namespace detail {
extern const std::array<ContentType, kAttrCount + 1> kContentTypes;
}

/// The content type of an attribute; `Anything` for an unknown one.
inline const ContentType& content_type(AttrId id) { return detail::kContentTypes[index_of(id)]; }

}  // namespace zuph::collections
