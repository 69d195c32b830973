#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zuph::css {

class Input;
class Printer;

enum class AngleUnit : std::uint8_t { Deg, Rad, Grad, Turn };

/// The unit spelt `name`, in any ASCII case.
std::optional<AngleUnit> find_angle_unit(std::string_view name);

/// The unit's name in lower case.
std::string_view name_of(AngleUnit unit);

/// A number with an angle unit, or a `calc()` of such, which is folded.
struct Angle {
  float value = 0;
  AngleUnit unit = AngleUnit::Deg;

  /// Refuses a bare number, zero included.
  static std::optional<Angle> parse(Input& input);

  /// Also accepts a bare `0`, as the filter and transform functions do.
  static std::optional<Angle> parse_or_zero(Input& input);

  /// Finite for every angle that was read.
  [[nodiscard]] float degrees() const;

  /// In any unit: `90deg` equals `.25turn`.
  bool operator==(const Angle& other) const { return degrees() == other.degrees(); }
};

/// Keeps the unit, even of zero, except that radians become degrees.
void write(const Angle& angle, Printer& printer);

}  // namespace zuph::css
