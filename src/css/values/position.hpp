#pragma once

#include <cstdint>
#include <optional>

#include "css/values/length.hpp"

namespace zuph::css {

/// A place along one axis of a box: a keyword, a distance, or a distance from a named side.
struct PositionComponent {
  /// `Start` is `left` or `top`, `End` is `right` or `bottom`.
  enum class Side : std::uint8_t { Start, Center, End };

  std::optional<Side> side = Side::Center;
  std::optional<LengthPercentage> offset;

  bool operator==(const PositionComponent&) const = default;
};

/// A point in a box. The centre by default.
struct Position {
  PositionComponent x;
  PositionComponent y;

  /// Reads the one or two values of `transform-origin`, where a third would be a z offset.
  static std::optional<Position> parse(Input& input);

  /// Also reads the four-value form of shapes and masks: `right 1px top 2px`.
  static std::optional<Position> parse_with_offsets(Input& input);

  /// Whether this is `center` or `50%` on both axes.
  [[nodiscard]] bool is_center() const;

  /// Whether this is `left top`, or zero on both axes.
  [[nodiscard]] bool is_top_left() const;

  bool operator==(const Position&) const = default;
};

/// Leaves out a centred axis where it can. When minifying, prefers numbers to keywords.
void write(const Position& position, Printer& printer);

}  // namespace zuph::css
