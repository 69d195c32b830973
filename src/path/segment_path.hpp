#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "path/path.hpp"
#include "path/segment.hpp"

namespace zuph::path {

/// The distance within which two points count as one, unless a caller says otherwise.
inline constexpr double kDefaultTolerance = 0.001;

/// What is painted along a path, and hence which of its rewrites would show.
enum class Outline : std::uint8_t {
  /// Neither stroke nor markers: an open subpath looks like a closed one.
  Bare,
  /// Closing a subpath would turn its caps into a join.
  Stroked,
  /// Every vertex shows as well, so none may be added or lost.
  Marked,
};

/// A run of connected segments of a `SegmentPath`.
struct Subpath {
  Point start;
  /// Where its segments lie in the path. Lower `size` to drop segments from its end.
  std::size_t first = 0;
  std::size_t size = 0;
  /// Whether a line leads from its last point back to `start`.
  bool closed = false;
  /// Whether it follows a close without a move of its own, as the last line of `M0 0h1v1zl5 5`.
  bool implied_move = false;
};

/// What path data draws. The segments of all subpaths share one array, so a path that is reused
/// from element to element stops allocating.
class SegmentPath {
 public:
  /// May be erased from freely.
  std::vector<Subpath> subpaths;

  std::span<Segment> segments(const Subpath& subpath) {
    return std::span(segments_).subspan(subpath.first, subpath.size);
  }
  std::span<const Segment> segments(const Subpath& subpath) const {
    return std::span(segments_).subspan(subpath.first, subpath.size);
  }

  /// Appends an open subpath without segments.
  Subpath& add_subpath(Point start) {
    return subpaths.emplace_back(Subpath{.start = start, .first = segments_.size()});
  }

  /// Appends a `Line`, `Cubic`, `Arc` or `Segment` to any subpath. Invalidates spans of segments.
  template <typename Kind>
  void append(Subpath& subpath, Kind segment) {
    if (subpath.first + subpath.size != segments_.size()) move_to_end(subpath);
    segments_.emplace_back(segment);
    ++subpath.size;
  }

  void clear() {
    subpaths.clear();
    segments_.clear();
  }
  void reserve(std::size_t segments) { segments_.reserve(segments); }

 private:
  void move_to_end(Subpath& subpath);

  std::vector<Segment> segments_;
};

/// Replaces `out` by the geometry of `path`. Under a `Bare` outline, a subpath that ends within
/// `tolerance` of its start counts as closed.
void commands_to_segments(const Path& path, SegmentPath& out, Outline outline = Outline::Stroked,
                          double tolerance = kDefaultTolerance);

}  // namespace zuph::path
