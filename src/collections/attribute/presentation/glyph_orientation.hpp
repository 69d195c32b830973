#pragma once

#include <optional>

#include "css/printer.hpp"
#include "css/values/angle.hpp"
#include "parse/arena.hpp"
#include "parse/parser.hpp"

namespace zuph::collections {

/// The value of `glyph-orientation-horizontal` and `glyph-orientation-vertical`.
struct GlyphOrientation {
  /// A bare number is so many degrees. Absent for `auto`, which only the vertical one accepts.
  std::optional<css::Angle> angle;

  static std::optional<GlyphOrientation> parse_horizontal(parse::Parser& parser,
                                                          parse::Arena& arena);
  static std::optional<GlyphOrientation> parse_vertical(parse::Parser& parser, parse::Arena& arena);

  bool operator==(const GlyphOrientation&) const = default;
};

void write(const GlyphOrientation& orientation, css::Printer& printer);

}  // namespace zuph::collections
