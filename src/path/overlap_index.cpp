#include "path/overlap_index.hpp"

#include <numbers>
#include <optional>

namespace zuph::path {
namespace {

/// The hull test multiplies three coordinates.
constexpr double kLargestCoordinate = 1e100;

/// How many boxes a subpath may meet before it is taken to overlap one of them.
constexpr int kMostNearMisses = 256;

/// Appends the control points of the cubics, of at most a quarter turn each, that follow an arc.
void append_arc_points(const Arc& arc, std::vector<Point>& points) {
  const double quarters = std::ceil(std::abs(arc.sweep) / (std::numbers::pi / 2));
  const int count = quarters > 1 ? static_cast<int>(std::min(quarters, 4.0)) : 1;
  const double step = arc.sweep / count;
  const double handle = 4.0 / 3 * std::tan(step / 4);
  for (int i = 0; i <= count; ++i) {
    const double angle = arc.start_angle + i * step;
    const Point point = i == count ? arc.end : arc.point_at(angle);
    const Point tangent = handle * arc.tangent_at(angle);
    if (i > 0) points.insert(points.end(), {point - tangent, point});
    if (i < count) points.push_back(point + tangent);
  }
}

/// Appends two or more points whose hull encloses a subpath.
void path_points(const SegmentPath& path, const Subpath& subpath, std::vector<Point>& points) {
  points.push_back(subpath.start);
  if (subpath.size == 0) points.push_back(subpath.start);
  for (const Segment& segment : path.segments(subpath)) {
    if (const auto* cubic = std::get_if<Cubic>(&segment)) {
      points.push_back(cubic->control1);
      points.push_back(cubic->control2);
      points.push_back(cubic->end);
    } else if (const auto* arc = std::get_if<Arc>(&segment)) {
      append_arc_points(*arc, points);
    } else {
      points.push_back(end_of(segment));
    }
  }
}

/// Nothing if a point is out of range or not a number.
std::optional<BoundingBox> bounding_box(std::span<const Point> points) {
  BoundingBox box;
  for (const Point point : points) {
    if (!(std::abs(point.x) + std::abs(point.y) < kLargestCoordinate)) return std::nullopt;
    box.include(point);
  }
  return box;
}

/// A lone move draws nothing, but `M5 5Z` is a dot under round caps.
bool may_draw(const Subpath& subpath) { return subpath.size > 0 || subpath.closed; }

bool only_touch(const BoundingBox& a, const BoundingBox& b) {
  return a.max.x == b.min.x || b.max.x == a.min.x || a.max.y == b.min.y || b.max.y == a.min.y;
}

}  // namespace

void OverlapIndex::add(const SegmentPath& path) {
  for (const Subpath& subpath : path.subpaths) {
    if (!may_draw(subpath)) continue;
    const std::size_t first = points_.size();
    path_points(path, subpath, points_);
    if (const auto box = bounding_box(std::span(points_).subspan(first))) {
      pieces_.push_back({first, points_.size() - first});
      boxes_.add(*box);
    } else {
      is_unbounded_ = true;
    }
  }
}

void OverlapIndex::clear() {
  points_.clear();
  pieces_.clear();
  boxes_.clear();
  is_unbounded_ = false;
}

const ConvexHull& OverlapIndex::hull_of(Piece& piece) {
  if (piece.hull.empty()) piece.hull.assign(std::span(points_).subspan(piece.first, piece.size));
  return piece.hull;
}

bool OverlapIndex::overlaps(const SegmentPath& path, double margin) {
  for (const Subpath& subpath : path.subpaths) {
    if (!may_draw(subpath)) continue;
    probe_points_.clear();
    path_points(path, subpath, probe_points_);
    const auto box = bounding_box(probe_points_);
    if (!box || is_unbounded_ || !(margin >= 0 && margin < kLargestCoordinate)) return true;

    const BoundingBox area = box->grown(margin);
    int met = 0;
    bool has_hull = false;
    const auto is_overlapped = [&](std::size_t number) {
      if (++met > kMostNearMisses) return true;
      if (only_touch(area, boxes_[number])) return false;
      if (!has_hull) probe_hull_.assign(probe_points_);
      has_hull = true;
      return gjk_intersects(probe_hull_, hull_of(pieces_[number]), margin);
    };
    if (boxes_.any_meeting(area, is_overlapped)) return true;
  }
  return false;
}

}  // namespace zuph::path
