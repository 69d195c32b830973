/*
 * Checks when OverlapIndex reports that a path overlaps those added to it. The overlap helper
 * builds a new index for one pair of paths; the later tests instead keep one index and let it
 * grow. Expected answers come from a table, from a separate geometric test on random triangles,
 * and from layouts whose answer is known in advance.
 */
#include "path/overlap_index.hpp"

#include <gtest/gtest.h>

#include "path/geometry.hpp"

namespace zuph::path {
namespace {

bool overlap(std::string_view a, std::string_view b, double margin = 0) {
  OverlapIndex index;
  index.add(segments_of(a));
  return index.overlaps(segments_of(b), margin);
}

// Touching edges do not overlap without a margin, and neither do two coincident lines, though
// crossing lines do. The small triangle at 3 3 lies outside the L shape but inside its hull. The
// triangles bounded by x+y=9 and x+y=11 are 2/√2, about 1.41, apart, so a margin of 0.9 misses and
// 1.5 hits. A coordinate that overflows counts as an overlap.
TEST(OverlapIndex, ComparesTheHullsOfSubpaths) {
  const struct {
    std::string_view a;
    std::string_view b;
    bool expected;
    double margin = 0;
  } cases[] = {
      {"M0 0h9v9H0z", "M5 5M6 6", false},
      {"M0 0h9v9H0z", "M0 0h9v9H0z", true},
      {"M0 0h9v9H0z", "M9 0h9v9H9z", false},
      {"M0 0h9v9H0z", "M9 0h9v9H9z", true, 0.1},
      {"M0 0h9", "M0 0h9", false},
      {"M0 0h9", "M4-4v9", true},
      {"M0 0h9", "M4 1z", true, 2},
      {"M0 0h9L0 9z", "M9 9V2L2 9z", false, 0.9},
      {"M0 0h9L0 9z", "M9 9V2L2 9z", true, 1.5},
      {"M0 0h9v1H1v8H0z", "M3 3h1v1z", true},
      {"M0 0h1v1zM8 8h1v1z", "M4 4h1v1z", false},
      {"M0 0a5 5 0 1 0 .1 0", "M-1 9h2v1z", true},
      {"M0 0a5 5 0 1 0 .1 0", "M4.5 9.5h2v1z", false},
      {"M0 0c0 9 9 9 9 0", "M4 6h1v1z", true},
      {"M1e308 0h1e308v1", "M0 9h1v1z", true},
  };
  for (const auto& [a, b, expected, margin] : cases) {
    EXPECT_EQ(overlap(a, b, margin), expected) << a << " " << b;
    // The answer must not depend on which path was added and which is asked about.
    EXPECT_EQ(overlap(b, a, margin), expected) << b << " " << a;
  }
}

TEST(OverlapIndex, AgreesWithSeparatingAxesOnRandomTriangles) {
  // An edge of a separates the triangles if b's points are strictly on the other side of it from
  // a's third corner, which makes the product of the two sides negative. Edges of b may separate
  // where those of a do not, so the caller tries both orders.
  const auto is_apart = [](const Polyline& a, const Polyline& b) {
    for (std::size_t i = 0; i < 3; ++i) {
      const auto side = [&](Point p) { return cross(a[(i + 1) % 3] - a[i], p - a[i]); };
      const auto is_outside = [&](Point p) { return side(p) * side(a[(i + 2) % 3]) < 0; };
      if (std::all_of(b.begin(), b.end(), is_outside)) return true;
    }
    return false;
  };
  Dice dice;
  for (int i = 0; i < 2000; ++i) {
    const std::string a = dice.path_data("L", 2);
    const std::string b = dice.path_data("L", 2);
    const Polyline first = trace(segments_of(a), 1)[0];
    const Polyline second = trace(segments_of(b), 1)[0];
    ASSERT_NE(overlap(a, b), is_apart(first, second) || is_apart(second, first)) << a << b;
  }
}

TEST(OverlapIndex, KeepsUpWithALongRun) {
  // Lays unit squares in rows of 50, so tile 51 starts at 1 1. Neighbours share edges but no area.
  const auto tile = [](int i) {
    return segments_of("M" + std::to_string(i % 50) + " " + std::to_string(i / 50) + "h1v1h-1z");
  };
  OverlapIndex index;
  for (int i = 0; i < 2000; ++i) {
    // The question has to come before the add, or the tile would meet itself. Tile i / 2 is in the
    // index by the time it is asked for, even when i is 0.
    ASSERT_FALSE(index.overlaps(tile(i)));
    index.add(tile(i));
    ASSERT_TRUE(index.overlaps(tile(i / 2)));
  }
  index.clear();
  EXPECT_FALSE(index.overlaps(tile(0)));
}

TEST(OverlapIndex, GivesUpAmongEndlessNearMisses) {
  OverlapIndex index;
  for (int i = 0; i < 1000; ++i) index.add(segments_of("M" + std::to_string(i) + " 0l1e6 1e6"));
  // The lines are parallel and never meet, but their bounding boxes nearly coincide. True is
  // expected even so, which means that true does not prove an overlap.
  EXPECT_TRUE(index.overlaps(segments_of("M-1 0l1e6 1e6")));
}

}  // namespace
}  // namespace zuph::path
