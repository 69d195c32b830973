#pragma once

#include <optional>
#include <string_view>

#include "css/printer.hpp"
#include "css/values/length.hpp"

namespace zuph::collections {

/// Reads the whole of `text` as SVG's own length (`dx`, `fx`, `kerning`): a dimension, a
/// percentage or a bare number, which is so many pixels. It is never a kept `calc()`.
std::optional<css::LengthPercentage> parse_length(std::string_view text);

/// Writes a length as an attribute holds it: pixels lose their unit and keep all their digits.
void write_length(const css::LengthPercentage& length, css::Printer& out);

}  // namespace zuph::collections
