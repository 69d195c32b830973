#pragma once

#include <vector>

#include "path/segment_path.hpp"

namespace zuph::path {

/// A closed ring of points; the first is not repeated at the end.
using Contour = std::vector<Point>;

/// A segment and the polyline that stands for it in a contour.
struct SegmentEntry {
  Segment segment;
  /// From the segment's start to its end, at equal steps of its parameter.
  std::vector<Point> polyline;
};

/// Turns each subpath that has segments into a contour, and appends an entry for each segment.
std::vector<Contour> flatten(const SegmentPath& path, std::vector<SegmentEntry>& entries);

}  // namespace zuph::path
