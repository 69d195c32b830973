#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "path/precision.hpp"

namespace zuph::path {

inline bool is_integer(double value) { return round_half_away(value) == value; }

/// Whether a space must part `value` from the number before it. A minus sign does that job, and so
/// does a leading point after a number that has had its own.
inline bool needs_space(double value, bool after_integer) {
  return (value >= 0) & (after_integer | (value >= 1) | (value < 0.0001));
}

/// What the length of path data depends on, of the text of one number.
struct NumberShape {
  unsigned length;
  bool is_integer;
  bool is_negative;
  /// Whether it needs a space even after a number with a point.
  bool always_needs_space;

  bool needs_space(bool after_integer) const {
    return always_needs_space | (after_integer & !is_negative);
  }
};

inline constexpr NumberShape kFlagShape{1, true, false, true};

namespace detail {

/// The length of the point and digits of so many thousandths: 2 for the `.5` of 500.
inline constexpr auto kFractionLengths = [] {
  std::array<std::uint8_t, 1000> lengths{};
  for (std::size_t i = 1; i < lengths.size(); ++i) {
    lengths[i] = i % 100 == 0 ? 2 : i % 10 == 0 ? 3 : 4;
  }
  return lengths;
}();

/// The length of a whole part, in which 0 has no digit.
inline constexpr auto kWholeLengths = [] {
  std::array<std::uint8_t, 10'000> lengths{};
  for (std::size_t i = 1; i < lengths.size(); ++i) lengths[i] = lengths[i / 10] + 1;
  return lengths;
}();

inline constexpr std::array<double, 4> kThousandthsInUnit{1000, 100, 10, 1};

[[gnu::cold]] NumberShape measure_by_writing(double value);

}  // namespace detail

/// The shape of a rounded number, which is given in units.
inline NumberShape measure_number(double units, const Precision& precision) {
  using namespace detail;
  const auto digits = static_cast<std::size_t>(precision.digits());
  if (digits >= kThousandthsInUnit.size()) return measure_by_writing(precision.from_units(units));
  const double thousandths = units * kThousandthsInUnit[digits];
  if (!(std::abs(thousandths) < 1000 * kWholeLengths.size())) {
    return measure_by_writing(precision.from_units(units));
  }
  const auto count = static_cast<std::int32_t>(thousandths);
  const auto size = static_cast<std::uint32_t>(std::abs(count));
  const unsigned fraction = kFractionLengths[size % 1000];
  // Zero has its digit in place of a sign.
  return {(count <= 0) + kWholeLengths[size / 1000] + fraction, fraction == 0, count < 0,
          count >= 1000 || count == 0};
}

}  // namespace zuph::path
