/*
 * Turns the text of a typed property into one alternative of `PropertyValue`, and writes such a
 * value out again. The property's id picks the kind, `read` runs that kind's own parser, and the
 * result is wrapped in the variant. Single-word properties share the kind `Keyword`, so for them
 * the table passed along decides which words are accepted. Writing goes by the kind alone, since
 * the value does not record which property it belongs to.
 */
#include "css/property_value.hpp"

namespace zuph::css {
namespace {

constexpr std::string_view kLineCaps[] = {"butt", "round", "square"};
// `miter-clip` and `arcs` are accepted here, but `is_invalid(const Keyword&)` reports both as out
// of range. Parsing a word therefore does not yet mean that renderers take it.
constexpr std::string_view kLineJoins[] = {"miter", "miter-clip", "round", "bevel", "arcs"};
// Spelt as SVG 1.1 defines them, which is how they are written: some renderers read keywords
// case and all, and fall back to the initial value for `crispedges`.
constexpr std::string_view kTextRendering[] = {"auto", "optimizeSpeed", "optimizeLegibility",
                                               "geometricPrecision"};
constexpr std::string_view kShapeRendering[] = {"auto", "optimizeSpeed", "crispEdges",
                                                "geometricPrecision"};
// The hyphenated words are the ones that `is_invalid(const Keyword&)` refuses by their `optimize-`
// beginning, so the two have to change together.
constexpr std::string_view kColorRendering[] = {"auto", "optimize-speed", "optimize-quality"};
constexpr std::string_view kColorInterpolation[] = {"auto", "sRGB", "linearRGB"};
constexpr std::string_view kFillRules[] = {"nonzero", "evenodd"};
constexpr std::string_view kDirections[] = {"ltr", "rtl"};
constexpr std::string_view kUnicodeBidi[] = {
    "normal", "embed", "isolate", "bidi-override", "isolate-override", "plaintext"};
constexpr std::string_view kVisibility[] = {"visible", "hidden", "collapse"};

/// Reads a `T`, which is boxed if that is how the variant holds it.
template <class T, class... Args>
std::optional<PropertyValue> read(Input& input, const Args&... args) {
  // `args` is empty except for `Keyword`, which needs its table of words.
  auto value = T::parse(input, args...);
  if (!value) return std::nullopt;
  // The variant's converting constructor picks the alternative. `Font`, `TextDecoration`, `Cursor`
  // and `Position` are not alternatives themselves, so they land in their `parse::Box`.
  return std::optional<PropertyValue>(std::in_place, std::move(*value));
}

}  // namespace

// The switch has no `default`, so a compiler that warns of unhandled enumerators points out a
// property that was added to `PropertyId` but not here.
std::optional<PropertyValue> parse_property_value(PropertyId id, Input& input) {
  using Id = PropertyId;
  // clang-format off
  switch (id) {
    case Id::ClipPath:                  return read<ClipPath>(input);
    case Id::ClipRule:
    case Id::FillRule:                  return read<Keyword>(input, kFillRules);
    case Id::Color:                     return read<Color>(input);
    case Id::ColorInterpolation:
    case Id::ColorInterpolationFilters: return read<Keyword>(input, kColorInterpolation);
    case Id::ColorRendering:
    case Id::ImageRendering:            return read<Keyword>(input, kColorRendering);
    case Id::Cursor:                    return read<Cursor>(input);
    case Id::Direction:                 return read<Keyword>(input, kDirections);
    case Id::Display:                   return read<Display>(input);
    case Id::Fill:
    case Id::Stroke:                    return read<Paint>(input);
    case Id::FillOpacity:
    case Id::Opacity:
    case Id::StrokeOpacity:             return read<Alpha>(input);
    case Id::Filter:                    return read<FilterList>(input);
    case Id::Font:                      return read<Font>(input);
    case Id::FontFamily:                return read<FontFamily>(input);
    case Id::FontSize:                  return read<FontSize>(input);
    case Id::FontStretch:               return read<FontStretch>(input);
    case Id::FontStyle:                 return read<FontStyle>(input);
    case Id::FontWeight:                return read<FontWeight>(input);
    case Id::LetterSpacing:
    case Id::WordSpacing:               return read<Spacing>(input);
    case Id::Marker:
    case Id::MarkerEnd:
    case Id::MarkerMid:
    case Id::MarkerStart:               return read<Marker>(input);
    case Id::Mask:                      return read<Mask>(input);
    case Id::Overflow:                  return read<Overflow>(input);
    case Id::ShapeRendering:            return read<Keyword>(input, kShapeRendering);
    case Id::StrokeDasharray:           return read<DashArray>(input);
    // Both properties let a negative length through at this point. It is valid for
    // `stroke-dashoffset`, and `is_out_of_range` refuses it for `stroke-width` later.
    case Id::StrokeDashoffset:
    case Id::StrokeWidth:               return read<LengthPercentage>(input);
    case Id::StrokeLinecap:             return read<Keyword>(input, kLineCaps);
    case Id::StrokeLinejoin:            return read<Keyword>(input, kLineJoins);
    // No other property may yield a plain `Number`, because `is_invalid(const Number&)` applies
    // the lower limit of 1 to whatever holds one.
    case Id::StrokeMiterlimit:          return read<Number>(input);
    case Id::TextDecoration:            return read<TextDecoration>(input);
    case Id::TextRendering:             return read<Keyword>(input, kTextRendering);
    case Id::Transform:                 return read<TransformList>(input);
    case Id::TransformOrigin:           return read<Position>(input);
    case Id::UnicodeBidi:               return read<Keyword>(input, kUnicodeBidi);
    case Id::Visibility:                return read<Keyword>(input, kVisibility);
    // `Other` has no kind of its own, so the result is empty, just as it is after a failed parse.
    case Id::Other:                     break;
  }
  // clang-format on
  return std::nullopt;
}

void write(const PropertyValue& value, Printer& printer) {
  // Only `stroke-width` and `stroke-dashoffset` are of this kind.
  if (const auto* length = std::get_if<LengthPercentage>(&value)) {
    // This has to come before the visit, which would pick the general `write` for lengths and keep
    // the unit. Lengths inside other kinds, such as `FontSize`, do not pass through this branch.
    return write_without_px(*length, printer);
  }
  // Unboxing first lets boxed and plain kinds reach their `write` overloads in the same way.
  std::visit([&](const auto& kind) { write(parse::unbox(kind), printer); }, value);
}

}  // namespace zuph::css
