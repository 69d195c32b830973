#include "path/segment.hpp"

#include <numbers>

namespace zuph::path {
namespace {

using std::numbers::pi;

/// The polar form of a cubic: equal parameters give a point of it, mixed ones give control points.
Point blossom(const Cubic& cubic, Point start, double u, double v, double w) {
  const Point a = lerp(start, cubic.control1, u);
  const Point b = lerp(cubic.control1, cubic.control2, u);
  const Point c = lerp(cubic.control2, cubic.end, u);
  return lerp(lerp(a, b, v), lerp(b, c, v), w);
}

/// Half of a chord, in the frame in which the ellipse is the unit circle.
Point unit_half_chord(Point chord, Point radii, double rotation) {
  const Point half = rotate(0.5 * chord, -rotation);
  return {half.x / radii.x, half.y / radii.y};
}

/// The centre of the unit circle through `-half_chord` and `half_chord`.
Point unit_centre(Point half_chord, bool turns_left) {
  const double ratio = length_squared(half_chord);
  if (ratio >= 1) return {};
  const double reach = std::sqrt((1 - ratio) / ratio);
  return (turns_left ? reach : -reach) * Point{-half_chord.y, half_chord.x};
}

}  // namespace

Point rotate(Point vector, double angle) {
  if (angle == 0) return vector;
  const double sin = std::sin(angle);
  const double cos = std::cos(angle);
  return {vector.x * cos - vector.y * sin, vector.x * sin + vector.y * cos};
}

Point Arc::point_at(double angle) const {
  return centre + rotate({rx * std::cos(angle), ry * std::sin(angle)}, rotation);
}

Point Arc::tangent_at(double angle) const {
  return rotate({-rx * std::sin(angle), ry * std::cos(angle)}, rotation);
}

double arc_radii_ratio(Point chord, Point radii, double rotation) {
  if (radii.x == 0 || radii.y == 0) return 0;
  return length_squared(unit_half_chord(chord, radii, rotation));
}

Point arc_centre_offset(Point chord, Point radii, double rotation, bool turns_left) {
  const Point centre = unit_centre(unit_half_chord(chord, radii, rotation), turns_left);
  return rotate({centre.x * radii.x, centre.y * radii.y}, rotation);
}

std::optional<Arc> arc_from_endpoints(Point start, std::span<const double, 5> shape, Point end) {
  constexpr double kSmallestRadius = 1e-5;
  Point radii{std::abs(shape[0]), std::abs(shape[1])};
  if (radii.x < kSmallestRadius || radii.y < kSmallestRadius || start == end) return std::nullopt;
  const double rotation = shape[2] * (pi / 180);
  const bool large = shape[3] != 0;
  const bool increasing = shape[4] != 0;

  const Point half = unit_half_chord(end - start, radii, rotation);
  const Point centre = unit_centre(half, large != increasing);
  radii = std::max(length(half), 1.0) * radii;

  // From the chord, not as a difference of two angles: a semicircle then sweeps exactly π, and the
  // two ends of a nearly full circle cannot cancel.
  const double short_sweep = 2 * std::atan2(length(half), length(centre));
  const double sweep = large ? 2 * pi - short_sweep : short_sweep;
  const Point first = Point{} - half - centre;
  return Arc{
      .centre = midpoint(start, end) + rotate({centre.x * radii.x, centre.y * radii.y}, rotation),
      .rx = radii.x,
      .ry = radii.y,
      .start_angle = std::atan2(first.y, first.x),
      .sweep = increasing ? sweep : -sweep,
      .rotation = rotation,
      .end = end,
  };
}

Cubic split_cubic(const Cubic& cubic, Point start, double t0, double t1) {
  return {blossom(cubic, start, t0, t0, t1), blossom(cubic, start, t0, t1, t1),
          blossom(cubic, start, t1, t1, t1)};
}

bool is_degenerate(const Segment& segment, Point start, double limit) {
  const auto is_near = [&](Point point) { return distance_squared(point, start) < limit; };
  if (!is_near(end_of(segment))) return false;
  if (const auto* cubic = std::get_if<Cubic>(&segment)) {
    return is_near(cubic->control1) && is_near(cubic->control2);
  }
  const auto* arc = std::get_if<Arc>(&segment);
  return arc == nullptr || std::abs(arc->sweep) < pi;
}

}  // namespace zuph::path
