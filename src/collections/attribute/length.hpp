#pragma once

#include <optional>
#include <string_view>

#include "css/printer.hpp"
#include "css/values/length.hpp"
#include "parse/arena.hpp"

namespace zuph::collections {

/// Reads the whole of `text` as a CSS length or percentage. A bare number is so many pixels.
std::optional<css::LengthPercentage> parse_length_percentage(std::string_view text,
                                                             parse::Arena& arena);

/// As above for SVG's own lengths (`dx`, `fx`), which hold no `calc()`.
std::optional<css::LengthPercentage> parse_length(std::string_view text, parse::Arena& arena);

/// Writes a length as an attribute holds it: pixels lose their unit and keep all their digits.
void write_length(const css::LengthPercentage& length, css::Printer& printer);

}  // namespace zuph::collections
