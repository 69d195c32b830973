#include "path/convex_hull.hpp"

#include <optional>

namespace zuph::path {
namespace {

/// A search takes a handful of steps unless rounding has sent it in circles.
constexpr int kMaxSteps = 100;

/// The perpendicular of `edge` that points to the side of `towards`.
Point normal(Point edge, Point towards) {
  const Point left{-edge.y, edge.x};
  return dot(left, towards) >= 0 ? left : -left;
}

/// The corners of the Minkowski difference that are nearest to the origin so far.
class Simplex {
 public:
  explicit Simplex(Point first) : last_(first) {}

  /// Takes in a point, and returns the direction to search next or nothing if it holds the origin.
  std::optional<Point> add(Point a) {
    if (!older_) return narrow(a, last_, normal(last_ - a, -a));
    const Point b = last_;
    const Point c = *older_;
    if (const Point out = -normal(b - a, c - a); dot(out, a) < 0) return narrow(a, b, out);
    if (const Point out = -normal(c - a, b - a); dot(out, a) < 0) return narrow(a, c, out);
    return std::nullopt;
  }

 private:
  /// Keeps the edge from `a` to `b` if the origin lies beside it, and otherwise `a` alone.
  Point narrow(Point a, Point b, Point outwards) {
    const bool beside = dot(a, b - a) < 0;
    older_ = beside ? std::optional(b) : std::nullopt;
    last_ = a;
    return beside ? outwards : -a;
  }

  Point last_;
  std::optional<Point> older_;
};

}  // namespace

// Andrew's monotone chain.
void ConvexHull::assign(std::span<Point> points) {
  std::sort(points.begin(), points.end(),
            [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  const auto extend = [&](std::size_t chain_start, Point point) {
    while (vertices_.size() >= chain_start + 2) {
      const Point origin = vertices_[vertices_.size() - 2];
      if (cross(vertices_.back() - origin, point - origin) > 0) break;
      vertices_.pop_back();
    }
    vertices_.push_back(point);
  };
  vertices_.clear();
  for (const Point point : points) extend(0, point);
  rightmost_ = vertices_.size() - 1;
  for (std::size_t i = points.size() - 1; i-- > 0;) extend(rightmost_, points[i]);
}

Point ConvexHull::support(Point direction) const {
  if (direction.y == 0) return vertices_[direction.x > 0 ? rightmost_ : 0];
  // Along the chain that faces the direction, the edges advance in it and then retreat.
  std::size_t low = direction.y < 0 ? 0 : rightmost_;
  std::size_t high = direction.y < 0 ? rightmost_ : vertices_.size() - 1;
  while (low < high) {
    const std::size_t middle = (low + high) / 2;
    if (dot(vertices_[middle + 1] - vertices_[middle], direction) > 0) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return vertices_[low];
}

bool gjk_intersects(const ConvexHull& a, const ConvexHull& b, double margin) {
  const auto support = [&](Point direction) {
    const Point corner{std::copysign(margin, direction.x), std::copysign(margin, direction.y)};
    return a.support(direction) - b.support(-direction) + corner;
  };
  const Point first = support({1, 0});
  Simplex simplex(first);
  std::optional<Point> direction = -first;
  for (int step = 0; direction && step < kMaxSteps; ++step) {
    const Point point = support(*direction);
    if (dot(*direction, point) <= 0) return false;
    direction = simplex.add(point);
  }
  return true;
}

}  // namespace zuph::path
