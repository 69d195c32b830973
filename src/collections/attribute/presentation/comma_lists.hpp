#pragma once

#include <optional>

#include "css/printer.hpp"
#include "css/values/font_family.hpp"
#include "css/values/mask.hpp"
#include "parse/arena.hpp"
#include "parse/parser.hpp"

namespace zuph::collections {

/// The attribute forms of `font-family` and `mask`. Unlike the CSS properties they may be blank;
/// as in CSS, two commas in a row refuse the list, which renderers would ignore.
std::optional<css::FontFamily> parse_font_family(parse::Parser& parser, parse::Arena& arena);
std::optional<css::Mask> parse_mask(parse::Parser& parser, parse::Arena& arena);

/// Unlike in CSS, no space follows a comma, whether or not the printer minifies.
void write_font_family(const css::FontFamily& list, css::Printer& printer);
void write_mask(const css::Mask& mask, css::Printer& printer);

}  // namespace zuph::collections
