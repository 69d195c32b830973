/*
 * Repeats in single precision the steps by which browsers read a number, so that a shorter text
 * can be checked by the float it yields. One pass takes sign, whole part, fraction and exponent,
 * and refuses a text with anything left over. The other functions write a value and compare the
 * two readings.
 */
#include "parse/browser_float.hpp"

#include <cmath>
#include <limits>
#include <string>

#include "parse/characters.hpp"
#include "parse/number_text.hpp"

namespace zuph::parse {
namespace {

/// Beyond this an exponent of ours is not one whose reading we know, so no text reads alike.
constexpr float kLargestKnownExponent = 1000;

}  // namespace

std::optional<float> browser_float(std::string_view text) noexcept {
  const char* at = text.data();
  const char* const end = at + text.size();
  float sign = 1;
  if (at != end && (*at == '+' || *at == '-')) sign = *at++ == '-' ? -1 : 1;

  const char* const whole_begin = at;
  while (at != end && is_digit(*at)) ++at;
  float whole = 0;
  float multiplier = 1;
  // Goes from the last digit back, as the order decides the rounding: `120` adds 0, then 20, then
  // 100.
  for (const char* digit = at; digit != whole_begin;) {
    whole += multiplier * static_cast<float>(*--digit - '0');
    multiplier *= 10;
  }
  // From the fortieth digit on the multiplier is infinite, and zero times infinity is NaN, so a
  // text with that many leading zeros is refused too.
  if (!std::isfinite(whole)) return std::nullopt;

  float fraction = 0;
  if (at == whole_begin && (at == end || *at != '.')) return std::nullopt;
  if (at != end && *at == '.') {
    ++at;
    if (at == end || !is_digit(*at)) return std::nullopt;
    for (float place = 1; at != end && is_digit(*at); ++at) {
      place *= 0.1F;
      fraction += static_cast<float>(*at - '0') * place;
    }
  }

  float exponent = 0;
  int exponent_sign = 1;
  if (at != end && (*at | 0x20) == 'e') {
    ++at;
    if (at != end && (*at == '+' || *at == '-')) exponent_sign = *at++ == '-' ? -1 : 1;
    if (at == end || !is_digit(*at)) return std::nullopt;
    for (; at != end && is_digit(*at); ++at)
      exponent = exponent * 10 + static_cast<float>(*at - '0');
    // They refuse a positive exponent beyond the range of a float, but not a negative one.
    if (exponent_sign > 0 && exponent > std::numeric_limits<float>::max_exponent10) {
      return std::nullopt;
    }
    // Only a negative exponent gets this far with such a size. The limit also keeps the cast to
    // `int` below in range.
    if (exponent > kLargestKnownExponent) return std::nullopt;
  }
  if (at != end) return std::nullopt;

  float number = (whole + fraction) * sign;
  if (exponent != 0) {
    // The power is rounded to a float before it is applied: in `1000e-46` it is already zero, and
    // so is the result, though a float can hold 1e-43.
    number *= static_cast<float>(std::pow(10.0, exponent_sign * static_cast<int>(exponent)));
  }
  if (!std::isfinite(number)) return std::nullopt;
  return number;
}

bool reads_alike(std::string_view text, std::string_view written) noexcept {
  const std::optional<float> read = browser_float(text);
  // A refused text is like no other, not even another refused one. `-0` and `0` are alike, since
  // they compare equal.
  return read && browser_float(written) == read;
}

bool minimal_text_reads_alike(std::string_view text, float value) {
  std::string written;
  append_number(written, value);
  return reads_alike(text, written);
}

bool css_text_reads_alike(std::string_view text, float value) {
  std::string written;
  append_css_number(written, value);
  return reads_alike(text, written);
}

}  // namespace zuph::parse
