#pragma once

#include <cmath>
#include <cstdint>

#include "path/path.hpp"
#include "path/point.hpp"

namespace zuph::path {

/// `std::round` without its call into the C library.
inline double round_half_away(double value) {
  if (!(std::abs(value) < 0x1p52)) return value;
  // Adding a full 0.5 would carry the largest number below 0.5 up to 1.
  const double shifted = value + std::copysign(0.49999999999999994, value);
  return static_cast<double>(static_cast<std::int64_t>(shifted));
}

/// Rounding to a number of decimal places. A rounded number is a whole count of "units" of the last
/// place, and sums of those are exact. Beyond ±308 places no result is finite.
class Precision {
 public:
  /// Negative `digits` round to tens, hundreds and so on.
  explicit Precision(int digits);

  int digits() const { return digits_; }
  /// 10 to the power of `digits()`: the number of units in 1.
  double factor() const { return factor_; }

  double to_units(double value) const { return round_half_away(value * factor_); }
  Point to_units(Point point) const { return {to_units(point.x), to_units(point.y)}; }
  double from_units(double units) const { return digits_ < 0 ? units * power_ : units / power_; }
  Point from_units(Point units) const { return {from_units(units.x), from_units(units.y)}; }
  double round(double value) const { return from_units(to_units(value)); }

 private:
  int digits_;
  double power_ = 1;  // 10^|digits|, which unlike its reciprocal is exact.
  double factor_;
};

/// Rounds every argument but the flags of arcs.
void round_commands(Path& path, const Precision& precision);

/// Rounds every argument to the shortest decimal that reads back as its nearest float: what is
/// computed from single-precision values carries no more, and renderers draw in that precision. An
/// argument beyond the range of a float becomes an infinity.
void round_to_float_digits(Path& path);

}  // namespace zuph::path
