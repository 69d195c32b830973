#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "css/values/length.hpp"
#include "css/values/position.hpp"

namespace zuph::css {

/// A shape function of CSS Shapes 1. `path()`, `rect()` and `xywh()` are refused.
struct BasicShape {
  /// Clockwise, from the top side or the top left corner.
  using Sides = std::array<LengthPercentage, 4>;

  enum class Extent : std::uint8_t { ClosestSide, FarthestSide };
  using Radius = std::variant<Extent, LengthPercentage>;

  struct Inset {
    Sides offsets;
    Sides horizontal_radii;
    Sides vertical_radii;

    bool operator==(const Inset&) const = default;
  };

  struct Circle {
    Radius radius;
    Position center;

    bool operator==(const Circle&) const = default;
  };

  struct Ellipse {
    Radius radius_x;
    Radius radius_y;
    Position center;

    bool operator==(const Ellipse&) const = default;
  };

  struct Polygon {
    bool even_odd = false;
    std::vector<std::array<LengthPercentage, 2>> points;

    bool operator==(const Polygon&) const = default;
  };

  std::variant<Inset, Circle, Ellipse, Polygon> value;

  static std::optional<BasicShape> parse(Input& input);
  bool operator==(const BasicShape&) const = default;
};

/// Leaves out the arguments that have their default value.
void write(const BasicShape& shape, Printer& printer);

}  // namespace zuph::css
