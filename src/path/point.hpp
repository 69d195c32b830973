#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace zuph::path {

/// A position, or the vector between two.
struct Point {
  double x = 0;
  double y = 0;

  bool operator==(const Point&) const = default;
};

constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
constexpr Point operator*(double factor, Point a) { return {factor * a.x, factor * a.y}; }
constexpr Point operator/(Point a, double divisor) { return {a.x / divisor, a.y / divisor}; }

constexpr double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
constexpr double cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
constexpr double length_squared(Point a) { return dot(a, a); }
constexpr double distance_squared(Point a, Point b) { return length_squared(a - b); }
inline double length(Point a) { return std::sqrt(length_squared(a)); }
inline double distance(Point a, Point b) { return length(a - b); }
inline bool is_finite(Point a) { return std::isfinite(a.x) && std::isfinite(a.y); }

/// The point at `t` on the way from `a` (0) to `b` (1).
constexpr Point lerp(Point a, Point b, double t) { return a + t * (b - a); }
/// Halves before it adds, so it cannot overflow.
constexpr Point midpoint(Point a, Point b) { return 0.5 * a + 0.5 * b; }
/// The image of `point` on the other side of `centre`.
constexpr Point reflect(Point point, Point centre) { return 2 * centre - point; }

/// How far along the line piece from `a` (0) to `b` (1) it comes nearest to `point`.
constexpr double nearest_line_parameter(Point point, Point a, Point b) {
  const double squared = distance_squared(a, b);
  return squared > 0 ? std::clamp(dot(point - a, b - a) / squared, 0.0, 1.0) : 0;
}

/// The distance from `point` to the line piece from `a` to `b`.
inline double point_segment_distance(Point point, Point a, Point b) {
  return distance(point, lerp(a, b, nearest_line_parameter(point, a, b)));
}

/// An upright rectangle. It starts out empty.
struct BoundingBox {
  static constexpr double kInfinity = std::numeric_limits<double>::infinity();

  Point min{kInfinity, kInfinity};
  Point max{-kInfinity, -kInfinity};

  constexpr void include(Point point) {
    min = {std::min(min.x, point.x), std::min(min.y, point.y)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y)};
  }
  constexpr BoundingBox grown(double margin) const {
    return {min - Point{margin, margin}, max + Point{margin, margin}};
  }
};

}  // namespace zuph::path
