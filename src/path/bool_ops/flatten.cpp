#include "path/bool_ops/flatten.hpp"

namespace zuph::path {
namespace {

constexpr int kMostSteps = 128;

/// Whether the part of a curve up to parameter `step` is too small to show. Its ends alone would
/// not tell: those of the loop `M0 0C40 0 0 40 0 0` coincide.
bool is_flat(const Cubic& cubic, Point start, double step) {
  return is_degenerate(split_cubic(cubic, start, 0, step), start,
                       kDefaultTolerance * kDefaultTolerance);
}

bool is_flat(const Arc& arc, Point /*start*/, double step) {
  return std::abs(arc.sweep * step) * std::min(std::max(arc.rx, arc.ry), 1.0) <= kDefaultTolerance;
}

Point point_at(const Cubic& cubic, Point start, double t) { return cubic.point_at(start, t); }

Point point_at(const Arc& arc, Point /*start*/, double t) {
  return arc.point_at(arc.start_angle + t * arc.sweep);
}

template <typename Curve>
SegmentEntry flatten_curve(const Curve& curve, Point start) {
  int steps = 1;
  while (steps < kMostSteps && !is_flat(curve, start, 1.0 / steps)) steps *= 2;
  SegmentEntry entry{curve, {start}};
  for (int i = 1; i < steps; ++i) {
    entry.polyline.push_back(point_at(curve, start, static_cast<double>(i) / steps));
  }
  entry.polyline.push_back(curve.end);
  return entry;
}

/// Clipper merges collinear edges, which would leave a straight cubic in unrecognisable bits.
bool is_straight(const Cubic& cubic, Point start) {
  return point_segment_distance(cubic.control1, start, cubic.end) < 1e-6 &&
         point_segment_distance(cubic.control2, start, cubic.end) < 1e-6;
}

SegmentEntry flatten_segment(const Segment& segment, Point start) {
  if (const auto* arc = std::get_if<Arc>(&segment)) return flatten_curve(*arc, start);
  const auto* cubic = std::get_if<Cubic>(&segment);
  if (cubic != nullptr && !is_straight(*cubic, start)) return flatten_curve(*cubic, start);
  return {Line{end_of(segment)}, {start, end_of(segment)}};
}

}  // namespace

std::vector<Contour> flatten(const SegmentPath& path, std::vector<SegmentEntry>& entries) {
  std::vector<Contour> contours;
  for (const Subpath& subpath : path.subpaths) {
    if (subpath.size == 0) continue;
    Contour& contour = contours.emplace_back(1, subpath.start);
    for (const Segment& segment : path.segments(subpath)) {
      const SegmentEntry& entry = entries.emplace_back(flatten_segment(segment, contour.back()));
      contour.insert(contour.end(), entry.polyline.begin() + 1, entry.polyline.end());
    }
  }
  return contours;
}

}  // namespace zuph::path
