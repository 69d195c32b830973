/*
 * Reads `none` or one bare number, and writes the same two forms.
 */
#include "collections/attribute/presentation/font_size_adjust.hpp"

namespace zuph::collections {

std::optional<FontSizeAdjust> FontSizeAdjust::parse(parse::Parser& parser) {
  if (parser.eat_ident("none")) return FontSizeAdjust{};
  const auto aspect = parser.number32();
  // A failed number must return nothing at all, since a value wrapped around the empty `aspect`
  // would mean `none`.
  return aspect ? std::optional(FontSizeAdjust{aspect}) : std::nullopt;
}

void write(const FontSizeAdjust& adjust, css::Printer& printer) {
  if (!adjust.aspect) return printer.text("none");
  printer.number(*adjust.aspect);
}

}  // namespace zuph::collections
