#pragma once

#include <optional>

#include "css/values/color.hpp"

namespace zuph::css {

/// Reads `rgb()`, `hsl()`, `hwb()`, `lab()`, `lch()`, `oklab()`, `oklch()`, `color()` or
/// `light-dark()`.
std::optional<Color> parse_color_function(Input& input);

void write(const WideColor& color, Printer& printer);
void write(const LightDark& color, Printer& printer);

}  // namespace zuph::css
