#pragma once

#include <array>
#include <optional>

namespace zuph::css {

/// One degree in radians, in the single precision of all transform arithmetic.
inline constexpr float kRadiansPerDegree = 0.017453292F;

/// The affine map of (x, y) to (ax + cy + e, bx + dy + f). The identity by default.
struct Matrix {
  float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  /// A skew along each axis, by angles in degrees.
  static Matrix skew(float x_degrees, float y_degrees);

  bool operator==(const Matrix&) const = default;
};

/// A 4×4 matrix of CSS Transforms 2. The identity by default.
struct Matrix3d {
  /// Column after column, as `matrix3d()` lists them.
  std::array<float, 16> entries = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Matrix3d from_2d(const Matrix& matrix);
  static Matrix3d translation(float x, float y, float z);
  static Matrix3d scaling(float x, float y, float z);
  /// A rotation about the axis (x, y, z), which need not be of unit length.
  static Matrix3d rotation(float x, float y, float z, float degrees);
  static Matrix3d perspective(float distance);

  /// The same map in the plane, if it leaves z alone and is finite.
  [[nodiscard]] std::optional<Matrix> to_2d() const;

  /// The map that applies `inner` first, then this one.
  Matrix3d operator*(const Matrix3d& inner) const;
};

}  // namespace zuph::css
