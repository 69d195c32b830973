/*
 * Reads a CSS angle, or a bare number as degrees, with `auto` as a further choice for the vertical
 * form, and leaves the writing to the angle itself.
 */
#include "collections/attribute/presentation/glyph_orientation.hpp"

#include "css/input.hpp"

namespace zuph::collections {

std::optional<GlyphOrientation> GlyphOrientation::parse_horizontal(parse::Parser& parser,
                                                                   parse::Arena& arena) {
  // Tries the text through `rest`, which does not move the parser, so that `number32` can still
  // start at the same place. Only a success consumes the text.
  if (const auto angle = css::parse_css<css::Angle>(parser.rest(), arena)) {
    parser.take_rest();
    return GlyphOrientation{angle};
  }
  const auto degrees = parser.number32();
  return degrees ? std::optional(GlyphOrientation{css::Angle{*degrees}}) : std::nullopt;
}

std::optional<GlyphOrientation> GlyphOrientation::parse_vertical(parse::Parser& parser,
                                                                 parse::Arena& arena) {
  // `auto` is settled before the shared parser is called, so that the horizontal form goes on
  // refusing it.
  if (parser.eat_ident("auto")) return GlyphOrientation{};
  return parse_horizontal(parser, arena);
}

void write(const GlyphOrientation& orientation, css::Printer& printer) {
  if (!orientation.angle) return printer.text("auto");
  write(*orientation.angle, printer);
}

}  // namespace zuph::collections
