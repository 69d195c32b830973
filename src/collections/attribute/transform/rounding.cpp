/*
 * Shortens the numbers of one transform item in place, with separate precisions for coordinates,
 * angles and scale factors. `SVGTransform::round` picks the path by the kind of item, and its
 * numbers end up in `rounded`, which may drop one place more than asked. Scale factors and
 * matrices also pass a guard that keeps the old numbers where the rounded ones would collapse the
 * drawing.
 */
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "collections/attribute/transform/svg_transform.hpp"
#include "parse/overloaded.hpp"

namespace zuph::collections {
namespace {

constexpr std::size_t kMaxPlaces = 19;

// By squaring, in single precision: the last bits of these powers decide ties.
constexpr auto powers_of(float base) {
  // Indices run from 0 to 20, because `rounded` looks one place beyond the limit of 19.
  std::array<float, kMaxPlaces + 2> powers{};
  for (std::size_t exponent = 0; exponent < powers.size(); ++exponent) {
    float square = base;
    powers[exponent] = exponent % 2 == 1 ? base : 1;
    // Exponent 5 starts from the base 10; the squares are then 100 and 10000, and only the second
    // is multiplied in, giving 100000.
    for (std::size_t bits = exponent / 2; bits != 0; bits /= 2) {
      square *= square;
      if (bits % 2 == 1) powers[exponent] *= square;
    }
  }
  return powers;
}

constexpr auto kTens = powers_of(10);
constexpr auto kTenths = powers_of(0.1F);

float round_to(float value, std::size_t places) {
  return std::round(value * kTens[places]) / kTens[places];
}

/// Rounds to `precision` places, or to one fewer when that moves the value by less than one unit
/// of the last place.
float rounded(float value, std::int32_t precision) {
  if (precision < 1) return std::round(value);
  const auto places = static_cast<std::size_t>(precision);
  if (places > kMaxPlaces) return value;
  const float full = round_to(value, places);
  // The multiplication overflows only for values so large that they are whole numbers already.
  if (full == value || !std::isfinite(full)) return value;
  const float shorter = round_to(value, places - 1);
  // At 3 places 1.2306 has the full form 1.231, but 1.23 is only 0.0006 away and wins; for 1.2312
  // the distance is 0.0012, so 1.231 stays.
  const float moved = round_to(std::abs(shorter - value), places + 1);
  return moved < round_to(kTenths[places], places) ? shorter : full;
}

// Content drawn in huge units under scale(.000002) would vanish under scale(0).
float rounded_factor(float factor, std::int32_t precision) {
  const float result = rounded(factor, precision);
  return result == 0 ? factor : result;
}

// A double holds the product of two floats exactly, so no rounding error blurs the comparison.
bool is_singular(const Matrix& m) { return double{m.a} * m.d == double{m.b} * m.c; }

Matrix with_rounded_factors(const Matrix& m, std::int32_t precision) {
  const Matrix result = {rounded(m.a, precision),
                         rounded(m.b, precision),
                         rounded(m.c, precision),
                         rounded(m.d, precision),
                         m.e,
                         m.f};
  // At 2 places a diagonal of 0.001 would become all zeros, so the four factors are kept together
  // as they were.
  return is_singular(result) && !is_singular(m) ? m : result;
}

}  // namespace

void SVGTransform::round(const TransformPrecisions& precisions) {
  const auto round_point = [&](float& x, float& y) {
    x = rounded(x, precisions.float_precision);
    y = rounded(y, precisions.float_precision);
  };
  std::visit(parse::Overloaded{
                 [&](Matrix& matrix) {
                   matrix = with_rounded_factors(matrix, precisions.transform_precision);
                   round_point(matrix.e, matrix.f);
                 },
                 [&](Translate& by) { round_point(by.x, by.y); },
                 [&](Scale& by) {
                   by.x = rounded_factor(by.x, precisions.transform_precision);
                   by.y = rounded_factor(by.y, precisions.transform_precision);
                 },
                 [&](Rotate& rotate) {
                   rotate.angle = rounded(rotate.angle, precisions.deg_precision);
                   round_point(rotate.cx, rotate.cy);
                 },
                 [&](auto& skew) { skew.angle = rounded(skew.angle, precisions.deg_precision); },
             },
             value);
}

}  // namespace zuph::collections
