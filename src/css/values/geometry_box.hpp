#pragma once

#include <cstdint>
#include <optional>

namespace zuph::css {

class Input;
class Printer;

/// The box of an element that a clipping shape or a mask is laid out in.
enum class GeometryBox : std::uint8_t { Border, Padding, Content, Margin, Fill, Stroke, View };

std::optional<GeometryBox> parse_geometry_box(Input& input);

void write(GeometryBox box, Printer& printer);

}  // namespace zuph::css
