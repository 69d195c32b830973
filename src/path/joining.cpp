#include "path/joining.hpp"

#include <numbers>

#include "path/arc_fitting.hpp"

namespace zuph::path {
namespace {

using std::numbers::pi;

constexpr double kTiny = 1e-9;

/// How many tolerances the errors of all joins into one segment may add up to. Without a bound, a
/// gentle bend of many short lines would be pulled straight.
constexpr double kMostDrift = 10;

/// How many tolerances a joint may lie off a small joined arc. Arcs that were fitted to rounded
/// curves agree no better.
constexpr double kArcSlack = 10;

/// The same for a large one, for each unit of its size.
constexpr double kArcSlackPerUnit = 0.3;

/// The parameter at which a curve would have been split to give `first` and `second`.
double split_parameter(Point start, const Cubic& first, const Cubic& second) {
  double before = distance(first.end, first.control2);
  double after = distance(second.control1, first.end);
  if (before + after <= kTiny) {
    before = distance(first.end, start);
    after = distance(second.end, first.end);
  }
  return before + after <= kTiny ? 0.5 : before / (before + after);
}

double mean_radius(const Arc& arc) { return arc.rx / 2 + arc.ry / 2; }

/// About how far `point` lies from the ellipse of `arc`.
double distance_from_ellipse(const Arc& arc, Point point) {
  const Point local = rotate(point - arc.centre, -arc.rotation);
  return distance(local, local / length({local.x / arc.rx, local.y / arc.ry}));
}

/// Both arcs as one, on the ellipse of the longer.
Arc merged_arc(Point start, const Arc& first, const Arc& second, double tolerance) {
  const bool first_leads = arc_chord_length(first) >= arc_chord_length(second);
  Arc merged = first_leads ? first : second;
  const Arc& other = first_leads ? second : first;
  const double extension = other.sweep * mean_radius(other) / std::max(mean_radius(merged), kTiny);
  if (!first_leads) merged.start_angle -= extension;
  merged.sweep += extension;
  merged.end = second.end;
  if (std::abs(merged.rx - merged.ry) < tolerance) {
    merged.rx = merged.ry =
        distance(merged.centre, start) / 2 + distance(merged.centre, merged.end) / 2;
  }
  return merged;
}

/// Joins the segments of one subpath, in place.
class Joiner {
 public:
  Joiner(Point start, double tolerance, double angular_tolerance)
      : start_(start), tolerance_(tolerance), angular_tolerance_(angular_tolerance) {}

  /// Returns how many segments are left.
  std::size_t run(std::span<Segment> segments) {
    std::size_t last = 0;
    for (std::size_t i = 1; i < segments.size(); ++i) {
      Segment& kept = segments[last];
      Segment& next = segments[i];
      if (absorb<Cubic>(kept, next) || absorb<Line>(kept, next) || absorb<Arc>(kept, next)) {
        continue;
      }
      start_ = end_of(kept);
      drift_ = 0;
      if (++last != i) segments[last] = next;
    }
    return last + 1;
  }

 private:
  template <typename Kind>
  bool absorb(Segment& kept, Segment& next) {
    auto* first = std::get_if<Kind>(&kept);
    auto* second = std::get_if<Kind>(&next);
    return first != nullptr && second != nullptr && join(*first, *second);
  }

  bool may_move_by(double error) {
    if (!(error < tolerance_ && drift_ + error < kMostDrift * tolerance_)) return false;
    drift_ += error;
    return true;
  }

  bool join(Line& first, const Line& second) {
    const Point along = first.end - start_;
    // The cross product alone is small for any two short lines, such as `h.03v.03`.
    if (!(std::abs(cross(along, second.end - start_)) < tolerance_) ||
        dot(along, second.end - first.end) < 0 ||
        !may_move_by(point_segment_distance(first.end, start_, second.end))) {
      return false;
    }
    first = second;
    return true;
  }

  bool join(Cubic& first, const Cubic& second) {
    const Point arriving = first.end - first.control2;
    const Point leaving = second.control1 - first.end;
    if (!(std::abs(cross(arriving, leaving)) < tolerance_) || dot(arriving, leaving) < 0) {
      return false;
    }
    const double t = split_parameter(start_, first, second);
    if (!(t > 0 && t < 1)) return false;
    const Cubic whole{(first.control1 - (1 - t) * start_) / t,
                      (second.control2 - t * second.end) / (1 - t), second.end};

    const Point middle = lerp(whole.control1, whole.control2, t);
    const Point before = lerp(first.control1, middle, t);
    const Point after = lerp(middle, second.control2, t);
    const double error = std::max({distance_squared(lerp(before, after, t), first.end),
                                   distance_squared(before, first.control2),
                                   distance_squared(after, second.control1)});
    if (!may_move_by(std::sqrt(error))) return false;
    first = whole;
    return true;
  }

  /// One command cannot draw a full turn, so two arcs that make one stay two, and become its
  /// halves.
  bool join(Arc& first, Arc& second) {
    if (!arcs_on_same_ellipse(first, second, tolerance_, angular_tolerance_)) return false;
    const Arc whole = merged_arc(start_, first, second, tolerance_);
    const double size = std::min(mean_radius(whole), arc_chord_length(whole));
    const double allowed = tolerance_ * std::max(kArcSlack, kArcSlackPerUnit * size);
    for (const Point point : {start_, first.end, second.end}) {
      if (!(distance_from_ellipse(whole, point) <= allowed)) return false;
    }

    const double turn = std::abs(whole.sweep);
    const double gap = distance(whole.end, start_);
    if (turn <= 2 * pi - angular_tolerance_ && gap > 0) {
      first = whole;
      return true;
    }
    if (turn > 1.5 * pi && turn < 2.5 * pi && gap <= allowed) {
      first = second = whole;
      first.sweep = second.sweep = std::copysign(pi, whole.sweep);
      second.start_angle += first.sweep;
      first.end = second.start_point();
    }
    return false;
  }

  Point start_;  // Of the last segment kept.
  double tolerance_;
  double angular_tolerance_;
  double drift_ = 0;
};

}  // namespace

void join_segments(SegmentPath& path, double tolerance, double angular_tolerance) {
  for (Subpath& subpath : path.subpaths) {
    if (subpath.size < 2) continue;
    subpath.size = Joiner(subpath.start, tolerance, angular_tolerance).run(path.segments(subpath));
  }
}

}  // namespace zuph::path
