/*
 * Judges whether a declaration can be relied on: whether CSS forbids its value, whether all
 * renderers understand it, and whether it reads the same in a `style` attribute. The first two
 * visit the variant and let the kind choose an overload of `is_invalid` or `is_classic`. Their
 * defaults differ: a kind without an overload is taken as valid by the first, but as not
 * understood by the second. The third looks at the property's name and at values kept as tokens.
 */
#include "css/renderer_support.hpp"

#include <algorithm>

#include "css/input.hpp"

namespace zuph::css {
namespace {

constexpr std::string_view kRecentKeywords[] = {"arcs", "miter-clip", "isolate", "isolate-override",
                                                "plaintext"};

/// A kind that has no overload below may hold anything.
template <class T>
bool is_classic(const T&) {
  // False is the cautious answer: a new kind is not relied on until it has an overload or wraps a
  // variant of known kinds.
  return false;
}

bool is_classic(const Number&) { return true; }
bool is_classic(const Alpha&) { return true; }
bool is_classic(const Percentage&) { return true; }
bool is_classic(const Url&) { return true; }
bool is_classic(const Marker&) { return true; }
bool is_classic(const FontFamily&) { return true; }
bool is_classic(const FontWeight&) { return true; }
bool is_classic(const FontStretch&) { return true; }
bool is_classic(const FilterList::None&) { return true; }
bool is_classic(const ClipPath::None&) { return true; }
bool is_classic(const Keyword& keyword) { return !find_keyword(kRecentKeywords, keyword.name); }
bool is_classic(const Color& color) { return color.rgba() != nullptr || color.is_current_color(); }
bool is_classic(const PaintKeyword& keyword) { return keyword == PaintKeyword::None; }
bool is_classic(const FontSizeKeyword& keyword) { return keyword != FontSizeKeyword::XxxLarge; }
// Any angle but that of a default `FontStyle` fails.
bool is_classic(const FontStyle& style) { return style.angle == FontStyle{}.angle; }
bool is_classic(const DisplayKeyword& keyword) { return keyword == DisplayKeyword::None; }

// Only flow layout passes, as in `block` or `inline`; a list item fails by its flag, whatever the
// pair.
bool is_classic(const DisplayPair& pair) {
  return pair.inside == DisplayInside::Flow && pair.outside != DisplayOutside::RunIn &&
         !pair.list_item;
}

// Two different axes need the two-value form, so `hidden` passes and `hidden scroll` does not.
bool is_classic(const Overflow& overflow) {
  return overflow.x == overflow.y && overflow.x != OverflowKeyword::Clip;
}

// This leans on the order of `LengthUnit`: all units up to `Em` pass except `Q`, and `Ex` is named
// by itself. A unit inserted before `Em` would pass without any change here.
bool is_classic(const LengthValue& length) {
  return length.unit == LengthUnit::Ex ||
         (length.unit <= LengthUnit::Em && length.unit != LengthUnit::Q);
}

// The comparison keeps only the lines, so any other member that differs from its default fails.
// `lines` is a bit set: were `SpellingError` at place 4, the limit would be 16, so a set of places
// 0 and 2 (5) would pass and any set with place 4 or higher would not.
bool is_classic(const TextDecoration& decoration) {
  return decoration == TextDecoration{.lines = decoration.lines, .thickness = {}, .color = {}} &&
         decoration.lines < 1U << static_cast<unsigned>(TextDecoration::Line::SpellingError);
}

bool is_classic(const TransformList& list) {
  return std::ranges::all_of(list.functions, [](const TransformFunction& function) {
    return function.to_matrix().has_value();
  });
}

/// A kind that only wraps a variant is as old as what that holds.
template <class T>
  requires requires(T kind) { kind.value.index(); }
// The constraint makes this template win over the catch-all. Overloads for what such a variant
// holds must stand above it, because argument-dependent lookup does not search an unnamed
// namespace: one declared further down would be missed, and the catch-all would answer false.
bool is_classic(const T& wrapper) {
  return std::visit([](const auto& kind) { return is_classic(parse::unbox(kind)); }, wrapper.value);
}

bool is_classic(const Spacing& spacing) { return !spacing.length || is_classic(*spacing.length); }

bool is_classic(const DashArray& array) {
  return std::ranges::all_of(array.dashes, [](const auto& dash) { return is_classic(dash); });
}

/// Whether the whole of `tokens` is one number, in any notation: `12`, `+1.5`, `1e1000`.
bool is_bare_number(const TokenList& tokens) {
  parse::Arena arena;
  // `12px` is a single dimension token and fails the first test; `12 3` passes it but is not at
  // its end.
  Input input(tokens.text(), arena);
  return input.eat(TokenKind::Number) && input.at_end();
}

/// Whether `tokens` call `var()`, which may give a bare number once substituted, as
/// `font-size:var(--v, 30)` does where `--v` is not set.
bool calls_var(const TokenList& tokens) {
  parse::Arena arena;
  Input input(tokens.text(), arena);
  for (; !input.at_end(); input.skip()) {
    if (input.peek().is_function("var")) return true;
  }
  return false;
}

/// Browsers ignore `font-size:12` in a sheet, but take it for pixels in a `style` attribute.
bool is_valid_only_inline(const Declaration& declaration) {
  constexpr std::string_view kLengths[] = {"font-size", "letter-spacing", "word-spacing", "width",
                                           "height"};
  // Only a value held as tokens can be in doubt; one that was parsed into a typed kind has already
  // met that kind's grammar.
  const TokenList* tokens = declaration.tokens();
  return tokens && std::ranges::find(kLengths, declaration.name) != std::end(kLengths) &&
         (is_bare_number(*tokens) || calls_var(*tokens));
}

}  // namespace

// Both ends are allowed: 1 and 1000 pass, 0 and 1001 do not. Keywords hold no number and pass.
bool is_invalid(const FontWeight& weight) {
  const auto* number = std::get_if<Number>(&weight.value);
  return number != nullptr && (number->value < 1 || number->value > 1000);
}

bool is_invalid(const FontSize& size) {
  const auto* length = std::get_if<LengthPercentage>(&size.value);
  return length != nullptr && length->is_negative();
}

bool is_invalid(const FontStretch& stretch) {
  const auto* percentage = std::get_if<Percentage>(&stretch.value);
  return percentage != nullptr && percentage->fraction < 0;
}

// The range includes both ends, so `oblique 90deg` is valid and `oblique 91deg` is not.
bool is_invalid(const FontStyle& style) {
  const float degrees = style.angle.degrees();
  return degrees < -90 || degrees > 90;
}

/// Alone, a reserved word is valid, but it names no family. An empty name is ignored, unless
/// another follows or comes before it.
bool is_invalid(const FontFamily& list) {
  return list.has_reserved_word() ||
         (list.families.size() == 1 && list.families[0].kind == Family::Kind::Name &&
          list.families[0].text.empty());
}

bool is_invalid(const Font& font) {
  return is_invalid(font.weight) || is_invalid(font.size) || is_invalid(font.family) ||
         is_invalid(font.style);
}

// One negative dash spoils the whole list, while an empty list is valid.
bool is_invalid(const DashArray& array) {
  return std::ranges::any_of(array.dashes, &LengthPercentage::is_negative);
}

bool is_invalid(const Number& miter_limit) { return miter_limit.value < 1; }

/// Browsers know only `optimizeSpeed` and `optimizeQuality`, and no join but the three of SVG 1.1.
bool is_invalid(const Keyword& keyword) {
  return keyword.name.starts_with("optimize-") || keyword.name == "arcs" ||
         keyword.name == "miter-clip";
}

// The id matters because `stroke-dashoffset` holds the same kind and may be negative.
bool is_out_of_range(PropertyId id, const LengthPercentage& length) {
  return id == PropertyId::StrokeWidth && length.is_negative();
}

bool is_out_of_range(PropertyId id, const PropertyValue& value) {
  // A `stroke-width` must come with its typed value: `std::get` throws `std::bad_variant_access`
  // for any other alternative, a token list included.
  if (id == PropertyId::StrokeWidth) return is_out_of_range(id, std::get<LengthPercentage>(value));
  return std::visit(
      [](const auto& kind) {
        // Kinds without an `is_invalid` overload compile to a plain false, so a forgotten overload
        // shows up as a value that passes, not as an error.
        if constexpr (requires { is_invalid(parse::unbox(kind)); }) {
          return is_invalid(parse::unbox(kind));
        }
        return false;
      },
      value);
}

bool is_understood_everywhere(const PropertyValue& value) {
  return std::visit([](const auto& kind) { return is_classic(parse::unbox(kind)); }, value);
}

bool reads_alike_inline(const Declaration& declaration) {
  return declaration.name != "marker" && !is_valid_only_inline(declaration);
}

}  // namespace zuph::css
