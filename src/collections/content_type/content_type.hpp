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

/// How the numbers of a `Number` or an `Orient`, or of a list of them, are read.
enum class NumberReading : std::uint8_t {
  Shortest,  ///< As SVG spells numbers, to be written in their shortest form.
  /// Held as written unless the shortest form reads back as the same float. Browsers sum the
  /// digits in single precision, turn by an angle modulo a full turn and lay a dash pattern along
  /// a path as often as its `pathLength` says: `orient="1234567"` is not `1234570`.
  EveryDigit,
  /// As the numbers of a clock value, with no empty item in a list: renderers refuse `0;;1` in
  /// `keyTimes`, though they take it in `begin`.
  Timing,
};

/// What an empty value means, beside no attribute at all.
enum class EmptyValue : std::uint8_t {
  Absent,  ///< The same as no attribute.
  /// 0, where no attribute means something else: an `ry` taken from `rx`, the size of an image or
  /// of what a `use` draws, a primitive's region from its filter's, a focus at the centre.
  Zero,
  /// Something that no attribute says, in a browser or in another renderer, where the element
  /// takes the attribute: an empty `begin` never starts an animation,
  /// `<set attributeName="class" to="">` clears the classes, and librsvg draws no `<line x1="">`.
  Meaningful,
  /// The same, whatever element it is written on and under any prefix, as browsers read it on
  /// more elements than the vocabulary lists it on: an empty `lang` or `xml:lang` unsets an
  /// ancestor's language, an empty `systemLanguage` hides the element, and an empty `keyPoints`
  /// stops any animation.
  MeaningfulByName,
  /// Hides what the element would take through its link: an empty `gradientTransform` hides that
  /// of the gradient it refers to.
  HidesLink,
};

/// Everything that reading and writing need to know about an attribute.
struct ContentType {
  ContentKind kind = ContentKind::Anything;
  Separator separator = Separator::None;
  /// Whether the value may be `inherit`.
  bool inheritable = false;
  /// Whether a keyword is read as a CSS identifier with white space around it, rather than as the
  /// whole text, case and all, as SVG's own are. Those of a CSS property are read so:
  /// `vector-effect=" none"` is `none`.
  bool css_keywords = false;
  NumberReading numbers = NumberReading::Shortest;
  EmptyValue empty = EmptyValue::Absent;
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

/// What an empty attribute of this id and local name means: its own `empty`, or
/// `MeaningfulByName` where another attribute of that local name is.
EmptyValue empty_value(AttrId id, std::string_view local_name);

}  // namespace zuph::collections
