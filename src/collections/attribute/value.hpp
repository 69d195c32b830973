#pragma once

#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "collections/attribute/animation/clock_value.hpp"
#include "collections/attribute/animation/timing_value.hpp"
#include "collections/attribute/number_tuple.hpp"
#include "collections/attribute/presentation/baseline_shift.hpp"
#include "collections/attribute/presentation/clip.hpp"
#include "collections/attribute/presentation/color_profile.hpp"
#include "collections/attribute/presentation/enable_background.hpp"
#include "collections/attribute/presentation/font_size_adjust.hpp"
#include "collections/attribute/presentation/font_variant.hpp"
#include "collections/attribute/presentation/glyph_orientation.hpp"
#include "collections/attribute/presentation/kerning.hpp"
#include "collections/attribute/presentation/paint_order.hpp"
#include "collections/attribute/preserve_aspect_ratio.hpp"
#include "collections/attribute/transform/svg_transform_list.hpp"
#include "css/declaration.hpp"
#include "css/media_query.hpp"
#include "css/values/angle.hpp"
#include "parse/box.hpp"
#include "path/path.hpp"

namespace zuph::collections {

/// The text of an unknown attribute, or text that a known one's grammar refused. It is written
/// back byte for byte, and may mean anything to a renderer.
struct Unparsed {
  std::string_view text;

  bool operator==(const Unparsed&) const = default;
};

/// `inherit` in a presentation attribute.
struct Inherit {
  bool operator==(const Inherit&) const = default;
};

/// A value that is text by its nature: a label, a URL, an id. Its `ContentKind` tells which.
struct Text {
  std::string_view text;

  bool operator==(const Text&) const = default;
};

struct Integer {
  std::int32_t value = 0;

  bool operator==(const Integer&) const = default;
};

using TextList = std::vector<std::string_view>;
using KeywordList = std::vector<css::Keyword>;
using IntegerList = std::vector<Integer>;
using NumberList = std::vector<css::Number>;
using LengthList = std::vector<css::LengthPercentage>;
using KeySplineList = std::vector<KeySpline>;
using TimingValueList = std::vector<TimingValue>;

/// What an attribute holds. The attribute's `ContentType` says which of these it can be, besides
/// `Unparsed`. A presentation attribute holds the same kind as the declaration of its name, but
/// for `transform`; a `css::TokenList` comes only from a declaration.
// clang-format off
using Value = std::variant<
    Unparsed, Inherit, Text, css::Keyword, css::TokenList,
    // Numbers and geometry.
    Integer, css::Number, css::Percentage, css::Alpha, css::Angle, css::LengthPercentage,
    css::LengthOrNumber, NumberOptionalNumber, ViewBox, PreserveAspectRatio, SVGTransformList,
    parse::Box<css::Position>, parse::Box<path::Path>, parse::Box<path::Points>, ClockValue,
    // Lists.
    TextList, KeywordList, IntegerList, NumberList, LengthList, KeySplineList, TimingValueList,
    // Styles.
    parse::Box<css::DeclarationBlock>, css::MediaQueryList,
    // Presentation values that CSS shares.
    css::Color, css::Paint, css::DashArray, css::Marker, css::Display, css::Overflow,
    css::FontFamily, css::FontWeight, css::FontStretch, css::FontStyle, css::FontSize,
    parse::Box<css::Font>, css::Spacing, parse::Box<css::TextDecoration>, css::FilterList,
    css::ClipPath, css::Mask, parse::Box<css::Cursor>,
    // Presentation values of SVG's own.
    BaselineShift, Clip, ColorProfile, EnableBackground, FontSizeAdjust, FontVariant,
    GlyphOrientation, Kerning, PaintOrder>;
// clang-format on

static_assert(sizeof(Value) <= sizeof(TextList) + sizeof(void*), "Box a kind that is this large");

}  // namespace zuph::collections
