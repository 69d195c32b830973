/*
 * Turns doubles, floats and scaled integers into minimal decimal text. The floating-point writers
 * first let `exact_scaled` look for a whole number of thousandths, or of finer units, that gives
 * the value back, and `write_thousandths` or `write_decimal` prints it. Where that does not apply,
 * `write_shortest` takes the digits of `std::to_chars`, rounds them and lays them out through
 * `write_digits`. The writers return the end of the text and add no terminator; the append
 * functions use that end to get the length.
 */
#include "parse/number_text.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

#include "parse/powers_of_ten.hpp"

namespace zuph::parse {
namespace {

/// The number 0.`digits` × 10^`point`.
struct Decimal {
  char digits[20];
  int count = 0;
  int point = 0;
};

/// The positions of the point between which a number is written without an exponent.
struct PlainRange {
  int lowest;
  int highest;
};

// The point stands before the first digit: 1e-5 is 0.1 × 10^-4 and so still plain as a double,
// while 1e-6 gets an exponent.
constexpr PlainRange kDoubleRange{-4, 16};
constexpr PlainRange kFloatRange{-5, 13};
constexpr PlainRange kCssRange{-5, 21};

template <class Float>
Decimal shortest_digits(Float magnitude) noexcept {
  char text[32];
  const char* end =
      std::to_chars(text, std::end(text), magnitude, std::chars_format::scientific).ptr;
  Decimal decimal;
  const char* at = text;
  for (; *at != 'e'; ++at) {
    if (*at != '.') decimal.digits[decimal.count++] = *at;
  }
  // `from_chars` accepts a minus but no plus, so only a plus is skipped. The scientific form has
  // one digit before its point and `Decimal` none, hence the increment: 0.00125 comes as 1.25e-03
  // and leaves the digits 125 with point -2.
  std::from_chars(at + (at[1] == '+' ? 2 : 1), end, decimal.point);
  ++decimal.point;
  return decimal;
}

// Rounding up drops trailing nines and raises the digit before them; rounding down drops trailing
// zeros. Cut to six digits, 1299996 becomes 13 with the same point.
void round_half_up(Decimal& decimal, int count) noexcept {
  if (decimal.count <= count) return;
  const bool up = decimal.digits[count] >= '5';
  while (count > 0 && decimal.digits[count - 1] == (up ? '9' : '0')) --count;
  // Only nines can all vanish, as the first digit is not zero: 9999996 becomes 1 with the point
  // one higher.
  if (count == 0) {
    decimal = {{'1'}, 1, decimal.point + 1};
    return;
  }
  if (up) ++decimal.digits[count - 1];
  decimal.count = count;
}

char* write_digits(char* out, const Decimal& decimal, PlainRange range) noexcept {
  const auto& [digits, count, point] = decimal;
  const bool plain = point >= range.lowest && point <= range.highest;
  // With kDoubleRange, the digits 125 give 12500 at point 5, 12.5 at 2, .00125 at -2 and 1.25e-7
  // at -6.
  const int whole = plain ? std::clamp(point, 0, count) : 1;
  out = std::copy_n(digits, whole, out);
  if (plain && point > count) return std::fill_n(out, point - count, '0');
  if (whole < count) *out++ = '.';
  if (plain && point < 0) out = std::fill_n(out, -point, '0');
  out = std::copy(digits + whole, digits + count, out);
  if (plain) return out;
  *out++ = 'e';
  return std::to_chars(out, out + 4, point - 1).ptr;
}

template <class Float>
char* write_shortest(char* out, Float value, PlainRange range, int most_digits) noexcept {
  // `shortest_digits` scans for an `e`, which the text of an infinity or NaN lacks, so those must
  // leave here.
  if (!std::isfinite(value)) return write_decimal(out, 0, 0);
  if (value < 0) *out++ = '-';
  Decimal decimal = shortest_digits(std::abs(value));
  round_half_up(decimal, most_digits);
  return write_digits(out, decimal, range);
}

/// `value` × 10^`places`, if that is an integer which reads back as `value`. The callers keep it
/// within the digits that `Float` always preserves, so no shorter text can read back too.
template <class Float>
std::optional<std::int64_t> exact_scaled(Float value, int places) noexcept {
  const double scale = kPowersOfTen[static_cast<std::size_t>(places)];
  // The cast truncates, so a half with the sign of the value is added to round to the nearest
  // integer.
  const auto scaled = static_cast<std::int64_t>(value * scale + std::copysign(0.5, value));
  // 0.1 gives 100 thousandths, and 100 / 1000 is 0.1 again; a third gives 333 and is refused.
  if (static_cast<Float>(static_cast<double>(scaled) / scale) != value) return std::nullopt;
  return scaled;
}

// The shortest digits of a double are never more than 17, so with this limit `round_half_up`
// changes nothing.
constexpr int kAllDigits = 17;

/// The text of a number below 1000 on either side of the point.
struct DigitGroup {
  /// Without leading zeros, so 0 is empty.
  char whole[3];
  std::uint8_t whole_size;
  /// Always three digits; the size counts the point and leaves out trailing zeros.
  char fraction[3];
  std::uint8_t fraction_size;
};

constexpr auto kDigitGroups = [] {
  std::array<DigitGroup, 1000> groups{};
  for (std::size_t i = 0; i < groups.size(); ++i) {
    DigitGroup& group = groups[i];
    const std::size_t digits[] = {i / 100, i / 10 % 10, i % 10};
    for (std::uint8_t place = 0; place < 3; ++place) {
      const auto digit = static_cast<char>('0' + digits[place]);
      if (digit != '0' || group.whole_size > 0) group.whole[group.whole_size++] = digit;
      // The place counts from 0 and the point takes one character, so group 50 has the fraction
      // 050 with size 3, written as .05.
      if (digit != '0') group.fraction_size = place + 2;
      group.fraction[place] = digit;
    }
  }
  return groups;
}();

/// Writes fewer than 10^9 thousandths, as nearly all of optimised path data is. Signs and lengths
/// are unpredictable, so it stores every part and advances over those that belong.
[[gnu::always_inline]] inline char* write_thousandths(char* out, bool negative,
                                                      std::uint32_t count) noexcept {
  *out = '-';
  out += negative;
  *out = '0';
  out += count == 0;
  const DigitGroup& ones = kDigitGroups[count / 1000 % 1000];
  if (count < 1'000'000) {
    std::memcpy(out, ones.whole, 3);
    out += ones.whole_size;
  } else {
    // After a leading group the zeros of the next one must stay, so it comes from the padded
    // fraction digits: 1002500 is written as 1, 002 and .5.
    const DigitGroup& thousands = kDigitGroups[count / 1'000'000];
    std::memcpy(out, thousands.whole, 3);
    out += thousands.whole_size;
    std::memcpy(out, ones.fraction, 3);
    out += 3;
  }
  const DigitGroup& fraction = kDigitGroups[count % 1000];
  *out = '.';
  std::memcpy(out + 1, fraction.fraction, 3);
  return out + fraction.fraction_size;
}

char* write_float(char* out, float value, PlainRange range, int most_digits) noexcept {
  const float magnitude = std::abs(value);
  if (magnitude < 1e3F) {
    // This path gives at most three digits on either side of the point, and the next at most six
    // in all, so the CSS limit holds without rounding.
    if (const auto count = exact_scaled(magnitude, 3)) {
      return write_thousandths(out, value < 0, static_cast<std::uint32_t>(*count));
    }
  }
  if (magnitude < 1e6F) {
    // As many places as make six digits, which a float always preserves.
    int places = 6;
    // 1234.5 reaches the bounds 1, 10, 100 and 1000, which leaves 2 places and the scaled value
    // 123450.
    for (float bound = 1; magnitude >= bound; bound *= 10) --places;
    if (const auto scaled = exact_scaled(value, places)) return write_decimal(out, *scaled, places);
  }
  return write_shortest(out, value, range, most_digits);
}

char* write_double(char* out, double value) noexcept {
  // Below 10^7, eight places make at most 15 digits, which a double always preserves. Below 1e-5
  // kDoubleRange asks for an exponent, which `write_decimal` cannot write.
  if (const double magnitude = std::abs(value); magnitude < 1e7 && magnitude >= 1e-5) {
    if (const auto scaled = exact_scaled(value, 8)) return write_decimal(out, *scaled, 8);
  }
  return write_shortest(out, value, kDoubleRange, kAllDigits);
}

}  // namespace

char* write_decimal(char* out, std::int64_t scaled, int places) noexcept {
  auto magnitude = static_cast<std::uint64_t>(scaled);
  if (scaled < 0) {
    *out++ = '-';
    // Negated as unsigned, since the lowest `int64_t` has no positive counterpart.
    magnitude = 0 - magnitude;
  }
  for (; places > 0 && magnitude % 10 == 0; --places) magnitude /= 10;

  char text[24];
  char* first = std::end(text);
  if (places > 0) {
    for (; places > 0; --places, magnitude /= 10)
      *--first = static_cast<char>('0' + magnitude % 10);
    *--first = '.';
  }
  // Writes at least one digit for a whole number, so zero gives 0, but none before a bare
  // fraction: 5 with two places is .05.
  for (; magnitude > 0 || first == std::end(text); magnitude /= 10) {
    *--first = static_cast<char>('0' + magnitude % 10);
  }
  return std::copy(first, std::end(text), out);
}

char* write_number(char* out, double value) noexcept {
  // This bound keeps the count below the 10^9 that `write_thousandths` requires.
  if (const double magnitude = std::abs(value); magnitude < 999'999) {
    if (const auto count = exact_scaled(magnitude, 3)) {
      return write_thousandths(out, value < 0, static_cast<std::uint32_t>(*count));
    }
  }
  return write_double(out, value);
}

char* write_number(char* out, float value) noexcept {
  return write_float(out, value, kFloatRange, kAllDigits);
}

void append_number(std::string& out, double value) {
  char text[kNumberTextRoom];
  out.append(text, static_cast<std::size_t>(write_number(text, value) - text));
}

void append_number(std::string& out, float value) {
  char text[kNumberTextRoom];
  out.append(text, static_cast<std::size_t>(write_number(text, value) - text));
}

void append_css_number(std::string& out, float value) {
  char text[kNumberTextRoom];
  out.append(text, static_cast<std::size_t>(write_float(text, value, kCssRange, 6) - text));
}

void append_integer(std::string& out, std::int64_t value) {
  char text[kNumberTextRoom];
  out.append(text, static_cast<std::size_t>(write_decimal(text, value, 0) - text));
}

}  // namespace zuph::parse
