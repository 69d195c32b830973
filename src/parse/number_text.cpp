#include "parse/number_text.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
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
  std::from_chars(at + (at[1] == '+' ? 2 : 1), end, decimal.point);
  ++decimal.point;
  return decimal;
}

void round_half_up(Decimal& decimal, int count) noexcept {
  if (decimal.count <= count) return;
  const bool up = decimal.digits[count] >= '5';
  while (count > 0 && decimal.digits[count - 1] == (up ? '9' : '0')) --count;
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
  const auto scaled = static_cast<std::int64_t>(value * scale + std::copysign(0.5, value));
  if (static_cast<Float>(static_cast<double>(scaled) / scale) != value) return std::nullopt;
  return scaled;
}

char* write_float(char* out, float value, PlainRange range, int most_digits) noexcept {
  if (const float magnitude = std::abs(value); magnitude < 1e6F) {
    const int places = magnitude < 1 ? 6 : magnitude < 1e3F ? 3 : 0;
    if (const auto scaled = exact_scaled(value, places)) return write_decimal(out, *scaled, places);
  }
  return write_shortest(out, value, range, most_digits);
}

constexpr int kAllDigits = 17;

}  // namespace

char* write_decimal(char* out, std::int64_t scaled, int places) noexcept {
  auto magnitude = static_cast<std::uint64_t>(scaled);
  if (scaled < 0) {
    *out++ = '-';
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
  for (; magnitude > 0 || first == std::end(text); magnitude /= 10) {
    *--first = static_cast<char>('0' + magnitude % 10);
  }
  return std::copy(first, std::end(text), out);
}

char* write_number(char* out, double value) noexcept {
  const double magnitude = std::abs(value);
  if (magnitude < 1e7 && (magnitude >= 1e-5 || magnitude == 0)) {
    for (const int places : {3, 8}) {
      if (const auto scaled = exact_scaled(value, places)) {
        return write_decimal(out, *scaled, places);
      }
    }
  }
  return write_shortest(out, value, kDoubleRange, kAllDigits);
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
