#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "path/bool_ops/flatten.hpp"
#include "path/box_index.hpp"
#include "path/segment_path.hpp"

namespace zuph::path {

/// The flattened segments of a boolean operation's operands, searchable by place.
class SegmentIndex {
 public:
  explicit SegmentIndex(std::vector<SegmentEntry> entries);

  /// Appends a contour of the result to `out` as a closed subpath, in which every run of edges
  /// along one segment has become a piece of that segment again.
  void rebuild(const Contour& contour, SegmentPath& out);

 private:
  /// Consecutive edges along one segment. Places on its polyline tell the direction of travel, and
  /// the branches of a loop apart, where the points alone could not: 2.5 is halfway along step 2.
  struct Run {
    const SegmentEntry* entry;
    double from;
    double to;
    Point start;
    Point end;
  };

  /// The run of one edge along the given step of a polyline.
  static Run along(const SegmentEntry& entry, std::size_t step, Point a, Point b);
  static std::optional<Run> next_step(const Run& run, Point b);
  static bool continues(const Run& run, const Run& edge);
  static Segment to_segment(const Run& run);
  std::optional<Run> match(Point a, Point b);

  /// A few steps of one polyline, under one box of the index. A box around a whole curve would hold
  /// the edges of all that it encloses, such as smaller concentric circles, and each of those would
  /// scan every curve around it.
  struct Piece {
    std::size_t entry;
    std::size_t first;
    std::size_t last;
  };
  static constexpr std::size_t kStepsPerBox = 8;

  std::vector<SegmentEntry> entries_;
  std::vector<Piece> pieces_;
  BoxIndex boxes_;
};

}  // namespace zuph::path
