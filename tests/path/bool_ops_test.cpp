#include "path/bool_ops/bool_ops.hpp"

#include <gtest/gtest.h>

#include "path/geometry.hpp"

namespace zuph::path {
namespace {

std::string combined(std::string_view a, std::string_view b, BoolOp op) {
  const auto result = combine({segments_of(a)}, {segments_of(b)}, op);
  return result ? shortest_text(result->path) : "refused";
}

template <typename Kind>
int count_of(std::string_view text) {
  const SegmentPath path = segments_of(text);
  int count = 0;
  for (const Subpath& subpath : path.subpaths) {
    for (const Segment& segment : path.segments(subpath)) {
      count += std::holds_alternative<Kind>(segment);
    }
  }
  return count;
}

bool covers(const std::vector<Polyline>& outline, bool even_odd, Point point) {
  int winding = 0;
  for (const Polyline& ring : outline) {
    for (std::size_t i = 1; i < ring.size(); ++i) {
      const Point a = ring[i - 1] - point;
      const Point b = ring[i] - point;
      if ((a.y > 0) != (b.y > 0) && (cross(a, b) > 0) == (b.y > 0)) winding += b.y > 0 ? 1 : -1;
    }
  }
  return even_odd ? winding % 2 != 0 : winding != 0;
}

TEST(BoolOps, CombinesPolygonsAndNothing) {
  EXPECT_EQ(combined("M0 0h4v4H0z", "M2 1h4v4H2z", BoolOp::Intersect), "M4 4H2V1h2Z");
  EXPECT_EQ(combined("M0 0h1v1z", "M5 5h1v1z", BoolOp::Intersect), "");
  EXPECT_EQ(combined("M0 0h9", "M1 1", BoolOp::Union), "");
  EXPECT_EQ(combined("M1e308 0h1e308v1z", "M0 0h1v1z", BoolOp::Union), "refused");
}

TEST(BoolOps, GivesCurvesBackInFewPieces) {
  const struct {
    std::string_view a;
    std::string_view b;
    BoolOp op;
    int most_cubics;
    int most_arcs;
  } cases[] = {
      {"M0 0a5 5 0 0 0 10 0A5 5 0 0 0 0 0", "M6 0a5 5 0 0 0 10 0A5 5 0 0 0 6 0", BoolOp::Union, 0,
       5},
      {"M0 0C0 900 900 900 900 0z", "M400-9h99v999h-99z", BoolOp::Subtract, 4, 0},
      {"M0 0C40 0 0 40 0 0", "", BoolOp::Union, 2, 0},
      {"M0 0a10 10 0 1 0 .0001 0z", "", BoolOp::Union, 0, 4},
  };
  for (const auto& [a, b, op, most_cubics, most_arcs] : cases) {
    const std::string result = combined(a, b, op);
    SCOPED_TRACE(result);
    EXPECT_GT(count_of<Cubic>(result) + count_of<Arc>(result), 0);
    EXPECT_LE(count_of<Cubic>(result), most_cubics);
    EXPECT_LE(count_of<Arc>(result), most_arcs);
    EXPECT_LE(count_of<Line>(result), 4);
  }
}

TEST(BoolOps, OperandsAlongTheSameEdgesLeaveNoGrowingSlivers) {
  // The arcs of the second lie on the circle of the first, flattened at other angles. Each copy
  // runs along the cut edges of the result before it.
  const FilledPath disc{segments_of("M5 0a4 4 0 1 1 0 8Z"), true};
  const FilledPath copy{
      segments_of("M9 9 7.284 7.284A4 4 0 0 0 5 0v5l2.284 2.284A4 4 0 0 1 5 8V5L0 0h9Z"), true};
  std::vector<FilledPath> operands(10, copy);
  operands.front() = disc;
  operands.back() = {segments_of("M0 0h9v9Z"), true};
  const auto result = combine(operands, BoolOp::Xor);
  ASSERT_TRUE(result);
  // Slivers narrower than the flattening stay, from the first pair of arcs on.
  EXPECT_LE(result->path.subpaths.size(), 20U);
}

TEST(BoolOps, RandomResultsCoverThePointsThatTheyShould) {
  Dice dice;
  for (int i = 0; i < 80; ++i) {
    const std::string a = dice.path_data("LCQA", 4) + "Z" + dice.path_data("LC", 2) + "Z";
    const std::string b = dice.path_data("LCQA", 4) + "Z";
    const FilledPath first{segments_of(a), dice.below(2) == 0};
    const FilledPath second{segments_of(b), dice.below(2) == 0};
    const auto op = static_cast<BoolOp>(i % 4);
    const auto result = combine(first, second, op);
    ASSERT_TRUE(result);

    const auto outline_a = trace(first.path, 64);
    const auto outline_b = trace(second.path, 64);
    const auto outline = trace(segments_of(shortest_text(result->path)), 64);
    for (int sample = 0; sample < 100; ++sample) {
      const Point point{dice.between(-12, 12), dice.between(-12, 12)};
      const bool in_a = covers(outline_a, first.even_odd, point);
      const bool in_b = covers(outline_b, second.even_odd, point);
      const bool expected[] = {in_a && in_b, in_a || in_b, in_a && !in_b, in_a != in_b};
      if (covers(outline, result->even_odd, point) == expected[i % 4]) continue;
      ASSERT_LT(std::min(distance_to(outline_a, point), distance_to(outline_b, point)), 0.05)
          << a << "\n"
          << b;
    }
  }
}

}  // namespace
}  // namespace zuph::path
