/*
 * Handles `auto` itself and leaves every other value to the shared length functions, in reading
 * and writing alike.
 */
#include "collections/attribute/presentation/kerning.hpp"

#include <utility>

#include "collections/attribute/length.hpp"

namespace zuph::collections {

std::optional<Kerning> Kerning::parse(parse::Parser& parser, parse::Arena& arena) {
  if (parser.eat_ident("auto")) return Kerning{};
  auto length = parse_length(parser.take_rest(), arena);
  // A failed length must not be wrapped, since a `Kerning` without a length means `auto`.
  return length ? std::optional(Kerning{std::move(length)}) : std::nullopt;
}

void write(const Kerning& kerning, css::Printer& printer) {
  if (!kerning.length) return printer.text("auto");
  write_length(*kerning.length, printer);
}

}  // namespace zuph::collections
