/*
 * Reads and writes a list of dashes separated by commas or spaces, with an empty list standing for
 * `none`.
 */
#include "css/values/dash_array.hpp"

#include "css/input.hpp"
#include "css/printer.hpp"

namespace zuph::css {
namespace {

std::optional<DashArray> parse_dashes(Input& input) {
  DashArray array;
  bool needs_dash = true;
  while (auto dash = LengthPercentage::parse(input)) {
    if (array.dashes.empty()) array.dashes.reserve(2);
    array.dashes.push_back(std::move(*dash));
    needs_dash = input.eat(TokenKind::Comma);
  }
  // Still true after a trailing comma or when no dash was read, so `1 2` and `1,2` pass while `1,`
  // and an empty value are refused.
  if (needs_dash) return std::nullopt;
  return array;
}

}  // namespace

std::optional<DashArray> DashArray::parse(Input& input) {
  if (input.eat_ident("none")) return DashArray{};
  return input.attempt(parse_dashes);
}

void write(const DashArray& array, Printer& printer) {
  if (array.dashes.empty()) return printer.text("none");
  for (const LengthPercentage& dash : array.dashes) {
    if (&dash != array.dashes.data()) printer.text(' ');
    write_without_px(dash, printer);
  }
}

}  // namespace zuph::css
