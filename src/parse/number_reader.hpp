#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "parse/characters.hpp"
#include "parse/powers_of_ten.hpp"

namespace zuph::parse {

enum class NumberSyntax : std::uint8_t {
  /// `5.` is no number, as renderers read SVG's own grammars, and an `e` that begins neither an
  /// exponent nor `em` or `ex` is an error.
  Svg,
  /// As `Svg`, but `5.` is a number, as renderers read clock values and key times.
  Timing,
  /// `5.` is the number 5 before a point, and an `e` that begins no exponent begins a unit.
  Css,
};

/// A number and the end of its text; `end` is null where no number stands.
struct ScannedNumber {
  double value = 0;
  const char* end = nullptr;
};

namespace detail {

/// Reads the exponent, if any, at `digits_end` and converts the whole number.
ScannedNumber finish_number(const char* begin, const char* digits_end, const char* end,
                            NumberSyntax syntax) noexcept;

}  // namespace detail

/// Reads the number at `begin`, correctly rounded. Overflow gives an infinity, underflow zero.
/// Inline, because most bytes of most documents pass through here.
template <NumberSyntax Syntax>
inline ScannedNumber scan_number(const char* begin, const char* end) noexcept {
  const char* at = begin;
  if (at == end) return {};
  const bool negative = *at == '-';
  at += negative | (*at == '+');

  std::uint64_t mantissa = 0;
  const auto read_digits = [&] {
    const char* first = at;
    for (; at != end && is_digit(*at); ++at) mantissa = mantissa * 10 + (*at - '0');
    return static_cast<std::size_t>(at - first);
  };
  const std::size_t whole = read_digits();
  std::size_t places = 0;
  if (at != end && *at == '.') {
    const bool has_places = at + 1 != end && is_digit(at[1]);
    if (Syntax == NumberSyntax::Svg && !has_places) return {};
    if (has_places || Syntax == NumberSyntax::Timing) {
      ++at;
      places = read_digits();
    }
  }
  if (whole + places == 0) return {};

  // Fifteen digits and their power of ten are both exact, so one division rounds correctly.
  if (whole + places > 15 || (at != end && (*at | 0x20) == 'e')) [[unlikely]] {
    return detail::finish_number(begin, at, end, Syntax);
  }
  const double value =
      static_cast<double>(static_cast<std::int64_t>(mantissa)) / kPowersOfTen[places];
  // A branch on the sign would be mispredicted for every other number of a path.
  return {value * (1 - 2 * negative), at};
}

/// `value` in single precision, unless it is not finite there.
inline std::optional<float> narrow(double value) noexcept {
  // Halfway between the largest float and 2^128: everything below rounds to a finite float.
  constexpr double kOverflow = 0x1.ffffffp127;
  if (!(std::abs(value) < kOverflow)) return std::nullopt;
  return static_cast<float>(value);
}

}  // namespace zuph::parse
