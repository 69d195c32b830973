/*
 * Reads `auto` or a `rect()` of four bare numbers, and writes the sides back with commas and no
 * spaces.
 */
#include "collections/attribute/presentation/clip.hpp"

#include <string_view>

namespace zuph::collections {

std::optional<Clip> Clip::parse(parse::Parser& parser) {
  if (parser.eat_ident("auto")) return Clip{};
  if (!parser.eat_ident("rect") || !parser.expect_char('(')) return std::nullopt;

  Clip clip;
  // The array exists before its first side is read, but it belongs to the local `clip`, so a bad
  // side returns nothing and no half-filled rectangle.
  for (float& side : clip.rect.emplace()) {
    parser.skip_comma_whitespace();
    const auto number = parser.number32();
    if (!number) return std::nullopt;
    side = *number;
  }
  parser.skip_whitespace();
  return parser.expect_char(')') ? std::optional(clip) : std::nullopt;
}

void write(const Clip& clip, css::Printer& printer) {
  if (!clip.rect) return printer.text("auto");
  // The opening text acts as the separator before the first side, which gives `rect(1,2,3,4)`.
  std::string_view before = "rect(";
  for (const float side : *clip.rect) {
    printer.text(before);
    printer.number(side);
    before = ",";
  }
  printer.text(')');
}

}  // namespace zuph::collections
