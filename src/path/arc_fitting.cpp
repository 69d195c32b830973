#include "path/arc_fitting.hpp"

#include <numbers>

#include "path/command_chooser.hpp"

namespace zuph::path {
namespace {

using std::numbers::pi;

/// Where the perpendicular bisectors of `start`–`middle` and `middle`–`end` cross, unless that is
/// so far away that the three points are as good as in line.
std::optional<Point> circle_centre(Point start, Point middle, Point end) {
  const Point first = middle - start;
  const Point second = end - middle;
  const Point chord = end - start;
  const double turn = 2 * cross(first, second);
  const double squared = length_squared(chord);
  const double reach = std::max(1.2 * squared, 1 / squared) * std::abs(turn);
  const double along_first = dot(chord, second);
  if (turn == 0 || !(std::abs(along_first) <= reach && std::abs(dot(chord, first)) <= reach)) {
    return std::nullopt;
  }
  return midpoint(start, middle) + (along_first / turn) * Point{-first.y, first.x};
}

/// How many tolerances a curve may lie off a circle and still be meant as an arc of it. The usual
/// cubic for a quarter turn is off by .0003 of the radius, and one for a gentler bend by far less:
/// allowed a share of its length, a long, nearly straight edge would visibly move.
double tolerances_off_circle(double radius, double chord) {
  constexpr double kForRounding = 4;
  constexpr double kForQuarterTurn = 0.3;
  const double size = std::min(radius, chord);
  const double bend = size / radius;
  return std::min(size, kForRounding + kForQuarterTurn * size * bend * bend);
}

double angle_of(Point vector) { return std::atan2(vector.y, vector.x); }

/// The direction of travel at `angle`.
double heading(const Arc& arc, double angle) {
  const Point tangent = arc.tangent_at(angle);
  return length(tangent) > 1e-12 ? angle_of(std::copysign(1.0, arc.sweep) * tangent) : 0;
}

/// The angle on the ellipse of `onto` that is about as long as `arc`.
double equivalent_sweep(const Arc& arc, const Arc& onto) {
  return arc.sweep * (arc.rx + arc.ry) / std::max(onto.rx + onto.ry, 1e-9);
}

/// Whether a curve leaves and arrives in the directions that its arc does. A short handle turns the
/// end of a curve without moving it, and with the end a stroke's join or cap, or a marker.
bool has_same_headings(const Cubic& cubic, Point start, const Arc& arc) {
  constexpr double kMostTurn = 0.05;
  const auto is_tangent = [&](Point end, Point control) {
    return std::abs(dot(control - end, end - arc.centre)) <=
           kMostTurn * distance(control, end) * arc.rx;
  };
  return is_tangent(start, cubic.control1) && is_tangent(cubic.end, cubic.control2);
}

/// The arc that a segment is or could become.
std::optional<Arc> as_arc(const Segment& segment, Point start, double tolerance, Outline outline) {
  if (const auto* cubic = std::get_if<Cubic>(&segment)) {
    const auto arc = cubic_to_arc(*cubic, start, tolerance);
    const bool fits = arc && (outline == Outline::Bare || has_same_headings(*cubic, start, *arc));
    return fits ? arc : std::nullopt;
  }
  if (const auto* arc = std::get_if<Arc>(&segment)) return *arc;
  return std::nullopt;
}

/// Makes the replacements within one subpath.
class ArcReplacer {
 public:
  ArcReplacer(const Subpath& subpath, std::span<Segment> segments, const CommandOptions& options,
              double angular_tolerance)
      : start_(subpath.start),
        segments_(segments),
        tolerance_(options.tolerance),
        angular_tolerance_(angular_tolerance),
        outline_(options.outline),
        chooser_(options) {}

  void run() {
    std::optional<Arc> previous;
    std::optional<Arc> current = candidate(0);
    for (std::size_t i = 0; i < segments_.size(); ++i) {
      const std::optional<Arc> next = candidate(i + 1);
      if (current && std::holds_alternative<Cubic>(segments_[i]) &&
          (joins(current, next) || joins(previous, current) || is_shorter(i, *current))) {
        segments_[i] = *current;
      }
      previous = current;
      current = next;
    }
  }

 private:
  Point start_of(std::size_t i) const { return i == 0 ? start_ : end_of(segments_[i - 1]); }

  const Cubic* cubic_at(std::size_t i) const {
    return i < segments_.size() ? std::get_if<Cubic>(&segments_[i]) : nullptr;
  }

  std::optional<Arc> candidate(std::size_t i) const {
    return i < segments_.size() ? as_arc(segments_[i], start_of(i), tolerance_, outline_)
                                : std::nullopt;
  }

  bool joins(const std::optional<Arc>& a, const std::optional<Arc>& b) const {
    return a && b && arcs_on_same_ellipse(*a, *b, tolerance_, angular_tolerance_);
  }

  Choice as_curve(std::size_t i) const {
    return chooser_.segment_to_command(start_of(i), *cubic_at(i), cubic_at(i + 1));
  }

  /// How a curve is written depends on the curves before it. Few fit an arc, so those are looked
  /// at only when one does, and each once.
  void catch_up(std::size_t i) {
    std::size_t first = i;
    while (first > chosen_ && cubic_at(first - 1) != nullptr) --first;
    if (first == 0 || cubic_at(first - 1) == nullptr) chooser_.move_to(start_of(first));
    for (; first < i; ++first) chooser_.accept(as_curve(first));
    chosen_ = i;
  }

  bool is_shorter(std::size_t i, const Arc& arc) {
    catch_up(i);
    const auto [choice, stays_in_place] = chooser_.arc_to_command(start_of(i), arc);
    return stays_in_place && choice.cost.beats(as_curve(i).cost);
  }

  Point start_;
  std::span<Segment> segments_;
  double tolerance_;
  double angular_tolerance_;
  Outline outline_;
  CommandChooser chooser_;
  std::size_t chosen_ = 0;  // The chooser stands before this segment.
};

}  // namespace

std::optional<Arc> cubic_to_arc(const Cubic& cubic, Point start, double tolerance) {
  const Point chord = cubic.end - start;
  const double side1 = cross(cubic.control1 - start, chord);
  const double side2 = cross(cubic.control2 - start, chord);
  if (std::signbit(side1) != std::signbit(side2) && !(side1 <= tolerance && side2 <= tolerance)) {
    return std::nullopt;
  }

  const Point middle = cubic.point_at(start, 0.5);
  const auto centre = circle_centre(start, middle, cubic.end);
  if (!centre) return std::nullopt;
  const double radius = distance(*centre, start);
  const double allowed = tolerance * tolerances_off_circle(radius, length(chord));
  const auto is_on_circle = [&](double t) {
    return std::abs(distance(cubic.point_at(start, t), *centre) - radius) <= allowed;
  };
  if (!(radius < 1e15) || !is_on_circle(0.25) || !is_on_circle(0.75)) return std::nullopt;

  const double start_angle = angle_of(start - *centre);
  double sweep = angle_of(cubic.end - *centre) - start_angle;
  if (std::abs(sweep) > pi) sweep -= std::copysign(2 * pi, sweep);
  // The curve may go the long way round.
  if (!(sweep * cross(middle - start, chord) > 0)) return std::nullopt;
  return Arc{*centre, radius, radius, start_angle, sweep, 0, cubic.end};
}

bool arcs_on_same_ellipse(const Arc& a, const Arc& b, double tolerance, double angular_tolerance) {
  if (a.sweep * b.sweep < 0) return false;

  // The longer arc, extended by the other, must arrive where the other does.
  const Point a_start = a.start_point();
  const double a_chord = distance_squared(a_start, a.end);
  const double b_chord = distance_squared(b.start_point(), b.end);
  const double miss =
      a_chord >= b_chord
          ? distance_squared(a.point_at(a.start_angle + a.sweep + equivalent_sweep(b, a)), b.end)
          : distance_squared(b.point_at(b.start_angle - equivalent_sweep(a, b)), a_start);
  if (!(miss <= 0.01)) return false;

  const auto ellipses_within = [&](double squared) {
    return distance_squared(a.centre, b.centre) < squared &&
           distance_squared({a.rx, a.ry}, {b.rx, b.ry}) < squared;
  };
  const double limit = tolerance * tolerance;
  const double shorter_sweep = std::min(std::abs(a.sweep), std::abs(b.sweep));
  if (ellipses_within(limit * std::max(1 / shorter_sweep, 40 * length({a.rx, a.ry}))) &&
      (std::abs(a.rx - a.ry) < limit || std::abs(a.rotation - b.rotation) < angular_tolerance)) {
    return true;
  }

  // A short arc fixes its ellipse poorly, so there a smooth joint is evidence enough.
  const double kink = std::abs(heading(a, a.start_angle + a.sweep) - heading(b, b.start_angle));
  const double loose = 30 * tolerance;
  const bool one_is_short = (std::abs(a.sweep) < pi / 8 && a_chord < loose) ||
                            (std::abs(b.sweep) < pi / 8 && b_chord < loose);
  if (one_is_short && kink < 80 * angular_tolerance) return true;
  return ellipses_within(loose) && kink < 8 * angular_tolerance;
}

double arc_chord_length(const Arc& arc) {
  if (arc.rx == 0 || arc.ry == 0) return distance(arc.start_point(), arc.end);
  if (arc.rx == arc.ry) return arc.rx * std::abs(arc.sweep);
  const double step = arc.sweep / 4;
  const auto speed = [&](int i) { return length(arc.tangent_at(arc.start_angle + i * step)); };
  return std::abs(step * (2 * speed(0) + 4 * speed(1) + 2 * speed(2) + 4 * speed(3)) / 3);
}

void replace_cubics_by_arcs(SegmentPath& path, const CommandOptions& options,
                            double angular_tolerance) {
  for (const Subpath& subpath : path.subpaths) {
    ArcReplacer(subpath, path.segments(subpath), options, angular_tolerance).run();
  }
}

}  // namespace zuph::path
