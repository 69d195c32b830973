/*
 * Reads `normal` as a spacing without a length and all else as a `Length`, and writes the absent
 * length back as `normal`, never as zero.
 */
#include "css/values/spacing.hpp"

#include <utility>

#include "css/input.hpp"
#include "css/printer.hpp"

namespace zuph::css {

std::optional<Spacing> Spacing::parse(Input& input) {
  if (input.eat_ident("normal")) return Spacing{};
  auto length = Length::parse(input);
  return length ? std::optional(Spacing{std::move(length)}) : std::nullopt;
}

void write(const Spacing& spacing, Printer& printer) {
  if (!spacing.length) return printer.text("normal");
  write(*spacing.length, printer);
}

}  // namespace zuph::css
