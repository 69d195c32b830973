/*
 * Rewrites a path in place through separate passes over its subpaths, each of which is a start
 * point, a run of segments and a closed flag. Straightening keeps every end point, so the segment
 * that follows still begins where it did. Removal only shrinks a subpath's size after moving the
 * kept segments to the front. Both removing passes rely on `ends_in_closing_line` to tell whether
 * the close alone would draw the last line.
 */
#include "path/simplify.hpp"

#include <numbers>

namespace zuph::path {
namespace {

bool is_flat(const Cubic& cubic, Point start, double tolerance) {
  const Point chord = cubic.end - start;
  const double side = cross(chord, cubic.control1 - start);
  // The cross product is the distance of `control1` from the chord's line times the chord's
  // length, so comparing squares rejects most bent curves without a root or a division.
  if (side * side > tolerance * tolerance * length_squared(chord)) return false;
  // From the chord itself, not its line: `C90 0 90 0 10 0` overshoots its end.
  return point_segment_distance(cubic.control1, start, cubic.end) < tolerance &&
         point_segment_distance(cubic.control2, start, cubic.end) < tolerance;
}

bool is_flat(const Arc& arc, Point start, double tolerance) {
  // `a4 4 0 1 0 .0001 0` is a whole circle, however short its chord.
  if (!(std::abs(arc.sweep) < std::numbers::pi)) return false;
  // Below half a turn, 1 - cos(sweep / 2) is at least sweep² / 10, so this never exceeds the true
  // bulge: radius 10 and sweep 1 give 1, where the arc rises 1.22.
  const double least_bulge = std::min(arc.rx, arc.ry) * arc.sweep * arc.sweep / 10;
  if (least_bulge >= tolerance) return false;

  // A thin ellipse may round its tip beyond the end of the chord.
  const Point forwards = std::copysign(1.0, arc.sweep) * (arc.end - start);
  // Halfway through the sweep an elliptical arc is farthest from the line of its chord.
  const Point middle = arc.point_at(arc.start_angle + arc.sweep / 2);
  return point_segment_distance(middle, start, arc.end) < tolerance &&
         dot(arc.tangent_at(arc.start_angle), forwards) >= 0 &&
         dot(arc.tangent_at(arc.start_angle + arc.sweep), forwards) >= 0;
}

void straighten(std::span<Segment> segments, Point start, double tolerance) {
  const double limit = tolerance * tolerance;
  std::optional<Point> smooth_control;  // What a `T` would take as its control point.
  for (Segment& segment : segments) {
    const Point end = end_of(segment);
    std::optional<Point> control;
    bool flat = false;
    if (const auto* cubic = std::get_if<Cubic>(&segment)) {
      control = cubic->quadratic_control(start, limit);
      // A quadratic that a bare `T` can draw stays a curve even when flat; as a line it would also
      // leave the next `T` no control point to reflect.
      const bool is_smooth =
          control && smooth_control && distance_squared(*control, *smooth_control) < limit;
      flat = !is_smooth && is_flat(*cubic, start, tolerance);
    } else if (const auto* arc = std::get_if<Arc>(&segment)) {
      flat = is_flat(*arc, start, tolerance);
    }
    if (flat) segment = Line{end};
    smooth_control = control && !flat ? std::optional(reflect(*control, end)) : std::nullopt;
    start = end;
  }
}

bool ends_at_start(const SegmentPath& path, const Subpath& subpath, double tolerance) {
  // The size is tested first because an empty subpath has no last segment to look at.
  return subpath.size > 0 && distance_squared(end_of(path.segments(subpath).back()),
                                              subpath.start) < tolerance * tolerance;
}

bool ends_in_closing_line(const SegmentPath& path, const Subpath& subpath, double tolerance) {
  return subpath.closed && ends_at_start(path, subpath, tolerance) &&
         std::holds_alternative<Line>(path.segments(subpath).back());
}

}  // namespace

void close_subpaths(SegmentPath& path, bool is_stroked, double tolerance) {
  for (Subpath& subpath : path.subpaths) {
    if (subpath.closed || (is_stroked && !ends_at_start(path, subpath, tolerance))) continue;
    path.append(subpath, Line{subpath.start});
    subpath.closed = true;
  }
}

void straighten_curves(SegmentPath& path, double tolerance) {
  for (const Subpath& subpath : path.subpaths) {
    straighten(path.segments(subpath), subpath.start, tolerance);
  }
}

void remove_zero_segments(SegmentPath& path, double tolerance) {
  for (Subpath& subpath : path.subpaths) {
    const std::span<Segment> segments = path.segments(subpath);
    // The last point kept, or a long run of tiny steps would vanish altogether.
    Point current = subpath.start;
    // The span above still covers the old segments, so the size can restart as the write position,
    // which never overtakes the segment being read.
    subpath.size = 0;
    for (const Segment& segment : segments) {
      if (is_degenerate(segment, current, tolerance * tolerance)) continue;
      current = end_of(segment);
      Segment& kept = segments[subpath.size++];
      if (&kept != &segment) kept = segment;
    }
  }
  if (!path.subpaths.empty() && ends_in_closing_line(path, path.subpaths.back(), tolerance)) {
    --path.subpaths.back().size;
  }
}

// A closed triangle with three lines keeps two and its close; one with two lines keeps both and
// loses the close.
void remove_closing_lines(SegmentPath& path, double tolerance) {
  for (Subpath& subpath : path.subpaths) {
    if (ends_in_closing_line(path, subpath, tolerance)) {
      --subpath.size;
    } else {
      subpath.closed = false;
    }
  }
}

}  // namespace zuph::path
