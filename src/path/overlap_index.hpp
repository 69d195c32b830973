#pragma once

#include <cstddef>
#include <vector>

#include "path/box_index.hpp"
#include "path/convex_hull.hpp"
#include "path/segment_path.hpp"

namespace zuph::path {

/// A growing set of paths that others can be tested against. It compares the convex hulls of
/// subpaths, so it errs only towards overlap: a shape in the notch of another overlaps that.
class OverlapIndex {
 public:
  void add(const SegmentPath& path);
  void clear();

  /// Whether `path`, grown by `margin`, overlaps any path added; touching is not overlapping.
  /// Coordinates too large to compute with do overlap, and so does a path among so many near misses
  /// that testing them all would make a run of paths quadratic.
  bool overlaps(const SegmentPath& path, double margin = 0);

 private:
  /// A subpath, as a range of `points_` whose hull is built when it is first needed.
  struct Piece {
    std::size_t first;
    std::size_t size;
    ConvexHull hull;
  };

  const ConvexHull& hull_of(Piece& piece);

  std::vector<Point> points_;
  std::vector<Piece> pieces_;
  BoxIndex boxes_;
  bool is_unbounded_ = false;

  // The subpath under test, kept for its storage.
  std::vector<Point> probe_points_;
  ConvexHull probe_hull_;
};

}  // namespace zuph::path
