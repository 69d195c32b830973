#pragma once

#include <optional>
#include <span>
#include <variant>

#include "path/point.hpp"

namespace zuph::path {

/// A straight segment. No segment holds its start: that is the end of the one before it.
struct Line {
  Point end;
};

/// A cubic Bézier curve.
struct Cubic {
  Point control1;
  Point control2;
  Point end;

  /// The point at parameter `t` of the curve that begins at `start`.
  constexpr Point point_at(Point start, double t) const {
    const double s = 1 - t;
    return s * s * s * start + 3 * s * s * t * control1 + 3 * s * t * t * control2 +
           t * t * t * end;
  }

  /// The control point of the quadratic curve that this one is, within a squared distance.
  constexpr std::optional<Point> quadratic_control(Point start, double limit) const {
    const Point control = lerp(start, control1, 1.5);
    if (distance_squared(control, lerp(end, control2, 1.5)) < limit) return control;
    return std::nullopt;
  }
};

/// An elliptical arc in centre form. Angles are in radians.
struct Arc {
  Point centre;
  double rx = 0;
  double ry = 0;
  double start_angle = 0;
  /// Positive when the angle increases.
  double sweep = 0;
  /// The direction of the ellipse's x axis.
  double rotation = 0;
  /// Kept beside the angles, which would give it only up to rounding.
  Point end;

  /// The point of the ellipse at `angle`.
  Point point_at(double angle) const;
  /// The derivative of `point_at`.
  Point tangent_at(double angle) const;
  Point start_point() const { return point_at(start_angle); }
};

/// One piece of a subpath, in absolute coordinates.
using Segment = std::variant<Line, Cubic, Arc>;

inline Point end_of(const Segment& segment) {
  if (const auto* cubic = std::get_if<Cubic>(&segment)) return cubic->end;
  if (const auto* line = std::get_if<Line>(&segment)) return line->end;
  return std::get<Arc>(segment).end;
}

/// Turns a vector about the origin.
Point rotate(Point vector, double angle);

/// Converts the arguments of an arc command (`shape` holds its first five) to centre form, as the
/// SVG implementation notes do. Nothing for a vanishing radius or chord, which draws a line.
std::optional<Arc> arc_from_endpoints(Point start, std::span<const double, 5> shape, Point end);

/// The centre of the ellipse that an arc command draws on, relative to the middle of its chord.
/// `turns_left` says whether the large-arc and sweep flags differ.
Point arc_centre_offset(Point chord, Point radii, double rotation, bool turns_left);

/// Λ of SVG's radius correction: a reader scales the radii by its root when it exceeds 1.
double arc_radii_ratio(Point chord, Point radii, double rotation);

/// The part of a cubic between two parameters, reversed when `t1` is the smaller.
Cubic split_cubic(const Cubic& cubic, Point start, double t0, double t1);

/// Whether a segment stays within the squared distance `limit` of its start.
bool is_degenerate(const Segment& segment, Point start, double limit);

}  // namespace zuph::path
