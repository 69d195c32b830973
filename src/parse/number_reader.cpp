/*
 * Completes the numbers that `scan_number` does not convert itself: those of more than fifteen
 * digits, or with an `e` behind them. It settles where the number ends, then leaves the rounding
 * to `std::from_chars`.
 */
#include "parse/number_reader.hpp"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>

namespace zuph::parse {
namespace {

/// Whether a number that no double holds is too large rather than too small.
bool overflows(std::string_view digits, std::int64_t exponent) noexcept {
  // Places the first digit that is not zero against the point: `0.001` with exponent 400 gives 1 -
  // 4 + 400, which is positive, so too large.
  const auto point = static_cast<std::int64_t>(std::min(digits.find('.'), digits.size()));
  const auto first = static_cast<std::int64_t>(digits.find_first_of("123456789"));
  return point - first + exponent > 0;
}

}  // namespace

ScannedNumber detail::finish_number(const char* begin, const char* digits_end, const char* end,
                                    NumberSyntax syntax) noexcept {
  // Stops a long exponent from overflowing the integer, yet is still far out of a double's range.
  constexpr std::int64_t kHugeExponent = std::int64_t{1} << 48;

  const char* number_end = digits_end;
  std::int64_t exponent = 0;
  if (digits_end != end && (*digits_end | 0x20) == 'e') {
    const char* at = digits_end + 1;
    const bool unit = at != end && (*at == 'm' || *at == 'x');
    const bool negative = at != end && *at == '-';
    at += negative || (at != end && *at == '+');
    // The end moves only past a digit, so in `5em` the number ends before the `e`.
    for (; at != end && is_digit(*at); number_end = ++at) {
      exponent = std::min(exponent * 10 + (*at - '0'), kHugeExponent);
    }
    if (number_end == digits_end && syntax != NumberSyntax::Css && !unit) return {};
    if (negative) exponent = -exponent;
  }

  const bool negative = *begin == '-';
  // `std::from_chars` takes no plus sign, so either sign is skipped here and a minus applied at
  // the end.
  begin += negative || *begin == '+';
  double value = 0;
  if (std::from_chars(begin, number_end, value).ec != std::errc{}) {
    value = overflows({begin, digits_end}, exponent) ? std::numeric_limits<double>::infinity() : 0;
  }
  return {negative ? -value : value, number_end};
}

}  // namespace zuph::parse
