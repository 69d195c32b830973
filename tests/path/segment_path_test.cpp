/*
 * Checks the segments that path data turns into: the centre form of arcs, the test for segments
 * too small to draw, and appending to a subpath that is not the last. The first two look at a
 * single segment parsed from text, the third at the text written back.
 */
#include "path/segment_path.hpp"

#include <numbers>

#include <gtest/gtest.h>

#include "path/geometry.hpp"

namespace zuph::path {
namespace {

using std::numbers::pi;

// Returns a copy, since the path that holds the segment ends with this call. The text must give a
// subpath with at least one segment.
Segment only_segment(std::string_view text) {
  const SegmentPath path = segments_of(text);
  return path.segments(path.subpaths.at(0)).front();
}

// Radii too short for the chord grow until they reach: 1 becomes 5 for ends 10 apart. Negative
// radii lose their sign. The sweep is positive when the sweep flag is 1, and exceeds half a turn
// when the large flag is set.
TEST(SegmentPath, HoldsArcsInCentreForm) {
  const struct {
    std::string_view text;
    Point centre;
    double rx;
    double sweep;
  } cases[] = {
      {"M0 0A1 1 0 0 1 10 0", {5, 0}, 5, pi},
      {"M0 0A-5 5 0 0 1 5 5", {0, 5}, 5, pi / 2},
      {"M0 0A5 5 0 0 0 5 5", {5, 0}, 5, -pi / 2},
      {"M0 0A5 5 0 1 1 5 5", {5, 0}, 5, 3 * pi / 2},
      {"M0 0A8 2 90 1 0 2 8", {0, 8}, 8, -3 * pi / 2},
  };
  for (const auto& [text, centre, rx, sweep] : cases) {
    SCOPED_TRACE(text);
    const Arc arc = std::get<Arc>(only_segment(text));
    EXPECT_LT(distance(arc.centre, centre), 1e-9);
    EXPECT_NEAR(arc.rx, rx, 1e-9);
    EXPECT_NEAR(arc.sweep, sweep, 1e-9);
    // The texts start at 0 0, so the length of the start point is itself the error.
    EXPECT_LT(length(arc.start_point()), 1e-9);
    EXPECT_LT(distance(arc.point_at(arc.start_angle + arc.sweep), arc.end), 1e-9);
  }
}

TEST(SegmentPath, TellsSegmentsThatDrawNothing) {
  const std::pair<std::string_view, bool> cases[] = {
      {"M0 0v.0001", true},
      {"M0 0v.002", false},
      {"M0 0c0 0 0 .0001 0 0", true},
      {"M0 0c0 0 9 9 0 0", false},
      {"M0 0a5 5 0 0 0 .0001 0", true},
      {"M0 0a5 5 0 1 0 .0001 0", false},
  };
  for (const auto& [text, expected] : cases) {
    // The limit acts as a squared length: .0001 squared is 1e-8 and below 1e-6, while .002 squared
    // is 4e-6 and above it. The second argument is the start, 0 0.
    EXPECT_EQ(is_degenerate(only_segment(text), {}, 1e-6), expected) << text;
  }
}

TEST(SegmentPath, GrowsAnySubpath) {
  SegmentPath path = segments_of("M0 0h1v1M5 5h2v2");
  path.append(path.subpaths[0], Line{{0, 1}});
  // Shrinking the size drops v2, so the appended line has to run from 7 5 to 7 9 and is written as
  // v4.
  --path.subpaths[1].size;
  path.append(path.subpaths[1], Line{{7, 9}});
  EXPECT_EQ(shortest_text(path), "M0 0h1v1H0M5 5h2v4");
}

}  // namespace
}  // namespace zuph::path
