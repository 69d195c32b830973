/*
 * Reads `accumulate`, a plain `new`, or `new` with four numbers, and writes the numbers back with
 * a space before each.
 */
#include "collections/attribute/presentation/enable_background.hpp"

namespace zuph::collections {

std::optional<EnableBackground> EnableBackground::parse(parse::Parser& parser) {
  EnableBackground background;
  background.accumulate = parser.eat_ident("accumulate");
  if (background.accumulate) return background;
  if (!parser.eat_ident("new")) return std::nullopt;

  parser.skip_whitespace();
  // The rectangle is all or nothing: if the text ends here the value is a plain `new`, but `new 0
  // 0 10` is refused for want of a fourth number.
  if (parser.at_end()) return background;
  for (float& value : background.rect.emplace()) {
    const auto number = parser.number32();
    if (!number) return std::nullopt;
    value = *number;
  }
  return background;
}

void write(const EnableBackground& background, css::Printer& printer) {
  printer.text(background.accumulate ? "accumulate" : "new");
  if (!background.rect) return;
  for (const float value : *background.rect) {
    printer.text(' ');
    printer.number(value);
  }
}

}  // namespace zuph::collections
