/*
 * Reads the parts of the shorthand in any order, holds its lines as a bit set, and writes back
 * only what differs from the initial value. The order of `Line` gives the index into `kLines`, the
 * bit number, and the split between lines that combine and lines that stand alone. The order of
 * the source is not kept: `wavy overline underline` is written as `underline overline wavy`.
 */
#include "css/values/text_decoration.hpp"

#include <bit>
#include <cstddef>
#include <string_view>

#include "css/keyword.hpp"
#include "css/values/any_order.hpp"

namespace zuph::css {
namespace {

using Line = TextDecoration::Line;
using Style = TextDecoration::Style;
using Thickness = TextDecoration::Thickness;

constexpr std::string_view kLines[] = {"underline", "overline",       "line-through",
                                       "blink",     "spelling-error", "grammar-error"};
constexpr std::string_view kThicknesses[] = {"auto", "from-font"};
constexpr std::string_view kStyles[] = {"solid", "double", "dotted", "dashed", "wavy"};

/// The lines that may be combined.
constexpr KeywordTable kCombinedLines =
    KeywordTable(kLines).first(static_cast<std::size_t>(Line::SpellingError));

constexpr std::uint8_t bit(Line line) {
  return static_cast<std::uint8_t>(1U << static_cast<unsigned>(line));
}

/// `none`, `spelling-error` and `grammar-error` stand alone, and each other line comes at most
/// once: renderers ignore `none underline` and `underline underline`, which would be written in a
/// form that they draw.
bool parse_lines(std::uint8_t& lines, Input& input) {
  // This succeeds with `lines` still zero, while the loop below takes zero to mean that no line
  // was found.
  if (input.eat_ident("none")) return true;
  for (const Line alone : {Line::SpellingError, Line::GrammarError}) {
    if (input.eat_ident(kLines[static_cast<std::size_t>(alone)])) {
      lines = bit(alone);
      return true;
    }
  }
  // The position is taken before each keyword because a repeated one is known only once it has
  // been read. In `underline underline` the second is read, found set and given back, and the
  // first stands.
  for (std::size_t start = input.position();; start = input.position()) {
    const auto line = parse_enum<Line>(input, kCombinedLines);
    if (!line || (lines & bit(*line)) != 0) {
      input.reset(start);
      return lines != 0;
    }
    lines |= bit(*line);
  }
}

void write_lines(unsigned lines, Printer& printer) {
  for (const Line error : {Line::SpellingError, Line::GrammarError}) {
    if ((lines & bit(error)) != 0) return write_enum(error, kLines, printer);
  }
  // `left &= left - 1` clears the lowest set bit. For 0b101 this writes `underline` from bit 0,
  // then `line-through` from bit 2.
  for (unsigned left = lines; left != 0; left &= left - 1) {
    if (left != lines) printer.text(' ');
    printer.text(kLines[std::countr_zero(left)]);
  }
}

}  // namespace

std::optional<TextDecoration> TextDecoration::parse(Input& input) {
  TextDecoration result;
  parse_in_any_order([&] { return parse_lines(result.lines, input); },
                     [&] {
                       return assign(result.thickness,
                                     parse_enum<Thickness>(input, kThicknesses)) ||
                              assign(result.thickness, LengthPercentage::parse(input));
                     },
                     [&] { return assign(result.style, parse_enum<Style>(input, kStyles)); },
                     [&] { return assign(result.color, Color::parse(input)); });
  return result;
}

bool is_written_whole(const TextDecoration& decoration) {
  return decoration.lines != 0 || decoration == TextDecoration{};
}

void write(const TextDecoration& decoration, Printer& printer) {
  if (decoration.lines == 0) return printer.text("none");
  write_lines(decoration.lines, printer);
  // `std::get` below is reached only when the variant holds a `Thickness`, so it cannot throw.
  // `Auto` is the initial value and writes nothing.
  if (const auto* length = std::get_if<LengthPercentage>(&decoration.thickness)) {
    printer.text(' ');
    write(*length, printer);
  } else if (std::get<Thickness>(decoration.thickness) == Thickness::FromFont) {
    printer.text(" from-font");
  }
  if (decoration.style != Style::Solid) {
    printer.text(' ');
    write_enum(decoration.style, kStyles, printer);
  }
  if (!decoration.color.is_current_color()) {
    printer.text(' ');
    write(decoration.color, printer);
  }
}

void visit_colors(TextDecoration& decoration, ColorVisitor visitor) { visitor(decoration.color); }

}  // namespace zuph::css
