#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "path/point.hpp"

namespace zuph::path {

/// The smallest convex polygon around a set of points.
class ConvexHull {
 public:
  /// Becomes the hull of two or more finite points, which it reorders.
  void assign(std::span<Point> points);
  bool empty() const { return vertices_.empty(); }

  /// The vertex that lies furthest in a direction, found in logarithmic time.
  Point support(Point direction) const;

 private:
  /// The lower chain from left to right, then the upper chain back to a copy of the first vertex.
  std::vector<Point> vertices_;
  std::size_t rightmost_ = 0;
};

/// Whether two hulls share area once one is grown by `margin` along both axes, by the
/// Gilbert–Johnson–Keerthi method. What it cannot decide counts as overlapping.
bool gjk_intersects(const ConvexHull& a, const ConvexHull& b, double margin);

}  // namespace zuph::path
