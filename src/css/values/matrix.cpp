/*
 * Builds the matrices of transform functions, multiplies them, and brings a 4×4 result back to six
 * numbers where nothing is lost. The entry at a column and row is at `column * 4 + row`, so a
 * translation sits at 12 to 14. `from_2d` and `to_2d` must agree on which six entries they use.
 */
#include "css/values/matrix.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace zuph::css {

Matrix Matrix::skew(float x_degrees, float y_degrees) {
  // The x angle goes to `c`: 45 degrees there maps x to about x + y.
  return {.b = std::tan(y_degrees * kRadiansPerDegree),
          .c = std::tan(x_degrees * kRadiansPerDegree)};
}

Matrix3d Matrix3d::from_2d(const Matrix& matrix) {
  const auto [a, b, c, d, e, f] = matrix;
  return {{a, b, 0, 0, c, d, 0, 0, 0, 0, 1, 0, e, f, 0, 1}};
}

Matrix3d Matrix3d::translation(float x, float y, float z) {
  return {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1}};
}

Matrix3d Matrix3d::scaling(float x, float y, float z) {
  return {{x, 0, 0, 0, 0, y, 0, 0, 0, 0, z, 0, 0, 0, 0, 1}};
}

Matrix3d Matrix3d::rotation(float x, float y, float z, float degrees) {
  const float length = std::hypot(x, y, z);
  // A zero axis has no direction, and would divide by zero below.
  if (length == 0) return {};
  x /= length;
  y /= length;
  z /= length;
  // The half-angle form of CSS Transforms 2, "Mathematical Description of Transform Functions".
  const float half = degrees * kRadiansPerDegree * 0.5F;
  const float sine = std::sin(half);
  // A quarter turn about z makes `sc` and `sq` both about .5, so the first column is nearly (0, 1,
  // 0, 0).
  const float sc = sine * std::cos(half);
  const float sq = sine * sine;
  // clang-format off
  return {{
      1 - 2 * (y * y + z * z) * sq, 2 * (x * y * sq + z * sc),    2 * (x * z * sq - y * sc),    0,
      2 * (x * y * sq - z * sc),    1 - 2 * (x * x + z * z) * sq, 2 * (y * z * sq + x * sc),    0,
      2 * (x * z * sq + y * sc),    2 * (y * z * sq - x * sc),    1 - 2 * (x * x + y * y) * sq, 0,
      0,                            0,                            0,                            1,
  }};
  // clang-format on
}

Matrix3d Matrix3d::perspective(float distance) {
  // Renderers treat any distance below 1px as 1px.
  return {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, -1 / std::max(distance, 1.0F), 0, 0, 0, 1}};
}

std::optional<Matrix> Matrix3d::to_2d() const {
  const Matrix flat = {entries[0], entries[1], entries[4], entries[5], entries[12], entries[13]};
  // Rebuilding catches a change in the other ten entries, such as a z shift, and also NaN, which
  // equals nothing. Infinity equals itself, so it needs the next test.
  if (from_2d(flat).entries != entries) return std::nullopt;
  if (!std::ranges::all_of(entries, [](float entry) { return std::isfinite(entry); }))
    return std::nullopt;
  return flat;
}

Matrix3d Matrix3d::operator*(const Matrix3d& inner) const {
  Matrix3d product;
  // A new matrix is the identity, whose ones would be added to the sums.
  product.entries.fill(0);
  for (std::size_t column = 0; column < 4; ++column) {
    for (std::size_t term = 0; term < 4; ++term) {
      for (std::size_t row = 0; row < 4; ++row) {
        product.entries[column * 4 + row] +=
            entries[term * 4 + row] * inner.entries[column * 4 + term];
      }
    }
  }
  return product;
}

}  // namespace zuph::css
