/*
 * Reads a shift as a keyword, a percentage or a length, tried in that order, and writes whichever
 * of them the variant holds.
 */
#include "collections/attribute/presentation/baseline_shift.hpp"

#include <string_view>

namespace zuph::collections {
namespace {

constexpr std::string_view kKeywords[] = {"baseline", "sub", "super", "top", "center", "bottom"};

std::optional<BaselineShift> parse_distance(css::Input& input) {
  if (const auto percentage = css::Percentage::parse(input)) return BaselineShift{*percentage};
  if (const auto length = css::LengthValue::parse(input)) return BaselineShift{*length};
  return std::nullopt;
}

}  // namespace

std::optional<BaselineShift> BaselineShift::parse(parse::Parser& parser, parse::Arena& arena) {
  for (const std::string_view name : kKeywords) {
    if (parser.eat_ident(name)) return BaselineShift{css::Keyword{name}};
  }
  // The keywords must be tried before this, because `take_rest` hands all the remaining text to
  // the CSS parser and leaves nothing for another attempt.
  return css::parse_css(parser.take_rest(), arena, parse_distance);
}

void write(const BaselineShift& shift, css::Printer& printer) {
  // Compares the kind of value as well, so only the keyword is caught here; a percentage or length
  // of zero goes to its own writer.
  if (shift == BaselineShift{css::Keyword{"baseline"}}) return printer.text('0');
  std::visit([&](const auto& value) { write(value, printer); }, shift.value);
}

}  // namespace zuph::collections
