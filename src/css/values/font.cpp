/*
 * Reads and writes the font shorthand and the weight, stretch, style and size values it is built
 * from. parse_font goes in a fixed order: modifiers in any order, the required size, an optional
 * line height after a slash, then the family. Parts not given keep their defaults, and writing
 * skips parts equal to those defaults. The keyword tables follow the order of their enums.
 */
#include "css/values/font.hpp"

#include <string_view>
#include <utility>

#include "css/keyword.hpp"
#include "css/values/any_order.hpp"

namespace zuph::css {
namespace {

constexpr std::string_view kWeights[] = {"normal", "bold", "bolder", "lighter"};
// Matches `kWeights` entry by entry, so that one enum value indexes either table.
constexpr std::string_view kMinifiedWeights[] = {"400", "700", "bolder", "lighter"};
constexpr std::string_view kStyles[] = {"normal", "italic", "oblique"};

// clang-format off
constexpr std::string_view kStretches[] = {
    "normal", "ultra-condensed", "extra-condensed", "condensed", "semi-condensed", "semi-expanded",
    "expanded", "extra-expanded", "ultra-expanded"};
constexpr std::string_view kSizes[] = {
    "xx-small", "x-small", "small", "medium", "large", "x-large", "xx-large", "xxx-large",
    "smaller", "larger"};
// clang-format on

/// Writes a value that is either a keyword of `table` or a kind with a writer of its own.
template <class Enum, class Other>
void write_keyword_or(const std::variant<Enum, Other>& value, KeywordTable table,
                      Printer& printer) {
  if (const auto* other = std::get_if<Other>(&value)) return write(*other, printer);
  write_enum(std::get<Enum>(value), table, printer);
}

/// A zero is no weight: it is the size, as in `0/0 a`.
std::optional<FontWeight> parse_weight_before_size(Input& input) {
  // A missing weight also passes through as nothing. For a zero, the caller's attempt leaves the
  // number to be read again by FontSize::parse.
  const auto weight = FontWeight::parse(input);
  return weight == FontWeight{Number{0}} ? std::nullopt : weight;
}

/// Reads what stands before the size. `normal` belongs to whichever part is left.
bool parse_modifiers(Font& font, Input& input) {
  constexpr int kModifiers = 4;
  int normals = 0;
  const int others = parse_in_any_order(
      [&] {
        while (input.eat_ident("normal")) ++normals;
        return false;
      },
      [&] { return assign(font.style, FontStyle::parse(input)); },
      [&] { return assign(font.weight, input.attempt(parse_weight_before_size)); },
      [&] { return font.small_caps = input.eat_ident("small-caps"); },
      [&] { return assign(font.stretch, parse_enum<FontStretchKeyword>(input, kStretches)); });
  // Four parts can be set, so `normal normal bold` passes with 2 + 1 = 3, while three `normal`
  // with `bold italic` make 5 and are refused.
  return normals + others <= kModifiers;
}

bool parse_line_height(Font& font, Input& input) {
  // `normal` leaves the line height absent. A number is tried before a length, so that `1.5` stays
  // a plain number even where lengths may lack a unit.
  return input.eat_ident("normal") || assign(font.line_height, Number::parse(input)) ||
         assign(font.line_height, LengthPercentage::parse(input));
}

std::optional<Font> parse_font(Input& input) {
  Font font;
  if (!parse_modifiers(font, input) || !assign(font.size, FontSize::parse(input)))
    return std::nullopt;
  if (input.eat_delim('/') && !parse_line_height(font, input)) return std::nullopt;
  // A reserved word anywhere in the family list refuses the whole shorthand, as in `12px a,
  // inherit`.
  if (!assign(font.family, FontFamily::parse(input)) || font.family.has_reserved_word()) {
    return std::nullopt;
  }
  return font;
}

}  // namespace

std::optional<FontWeight> FontWeight::parse(Input& input) {
  if (const auto keyword = parse_enum<FontWeightKeyword>(input, kWeights))
    return FontWeight{*keyword};
  if (const auto number = Number::parse(input)) return FontWeight{*number};
  return std::nullopt;
}

std::optional<FontStretch> FontStretch::parse(Input& input) {
  if (const auto keyword = parse_enum<FontStretchKeyword>(input, kStretches))
    return FontStretch{*keyword};
  if (const auto percentage = Percentage::parse(input)) return FontStretch{*percentage};
  return std::nullopt;
}

std::optional<FontStyle> FontStyle::parse(Input& input) {
  FontStyle style;
  if (!assign(style.keyword, parse_enum<FontStyleKeyword>(input, kStyles))) return std::nullopt;
  // Only `oblique` takes an angle; without one it keeps the default of 14 degrees.
  if (style.keyword == FontStyleKeyword::Oblique) assign(style.angle, Angle::parse(input));
  return style;
}

std::optional<FontSize> FontSize::parse(Input& input) {
  if (auto length = LengthPercentage::parse(input)) return FontSize{std::move(*length)};
  if (const auto keyword = parse_enum<FontSizeKeyword>(input, kSizes)) return FontSize{*keyword};
  return std::nullopt;
}

std::optional<Font> Font::parse(Input& input) { return input.attempt(parse_font); }

void write(const FontWeight& weight, Printer& printer) {
  write_keyword_or(weight.value, printer.minify() ? kMinifiedWeights : kWeights, printer);
}

// Always the keyword, though `62.5%` is shorter than `extra-condensed`: renderers that follow
// SVG 1.1 take no percentage, and draw it as `normal`.
void write(const FontStretch& stretch, Printer& printer) {
  write_keyword_or(stretch.value, kStretches, printer);
}

void write(const FontStyle& style, Printer& printer) {
  write_enum(style.keyword, kStyles, printer);
  // Compared in degrees, whatever the angle's unit. `normal` and `italic` end here too, since
  // parsing leaves their angle at the default.
  if (style.angle.degrees() == FontStyle::kDefaultDegrees) return;
  printer.text(' ');
  write(style.angle, printer);
}

void write(const FontSize& size, Printer& printer) {
  write_keyword_or(size.value, kSizes, printer);
}

void write(const Font& font, Printer& printer) {
  if (font.style != FontStyle{}) {
    write(font.style, printer);
    printer.text(' ');
  }
  if (font.small_caps) printer.text("small-caps ");
  // Compares the form as well as the value: a weight read as the number 400 differs from the
  // keyword `normal` and is written out.
  if (font.weight != FontWeight{}) {
    write(font.weight, printer);
    printer.text(' ');
  }
  // A percentage here would be read as the size.
  if (font.stretch != FontStretchKeyword::Normal) {
    // Each optional part brings its own trailing space, which is enough because the size is
    // written in every case.
    write_enum(font.stretch, kStretches, printer);
    printer.text(' ');
  }
  write(font.size, printer);
  if (font.line_height) {
    printer.slash();
    std::visit([&](const auto& height) { write(height, printer); }, *font.line_height);
  }
  printer.text(' ');
  write(font.family, printer);
}

}  // namespace zuph::css
