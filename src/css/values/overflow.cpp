/*
 * Reads one or two keywords and prints the second only when it differs, so `hidden hidden` comes
 * out as `hidden`.
 */
#include "css/values/overflow.hpp"

#include <string_view>

#include "css/keyword.hpp"

namespace zuph::css {
namespace {

// Must keep the order of `OverflowKeyword`, whose values index it.
constexpr std::string_view kKeywords[] = {"visible", "hidden", "clip", "scroll", "auto"};

}  // namespace

std::optional<Overflow> Overflow::parse(Input& input) {
  const auto x = parse_enum<OverflowKeyword>(input, kKeywords);
  if (!x) return std::nullopt;
  return Overflow{*x, parse_enum<OverflowKeyword>(input, kKeywords).value_or(*x)};
}

void write(const Overflow& overflow, Printer& printer) {
  write_enum(overflow.x, kKeywords, printer);
  if (overflow.y == overflow.x) return;
  printer.text(' ');
  write_enum(overflow.y, kKeywords, printer);
}

}  // namespace zuph::css
