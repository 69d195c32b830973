/*
 * Checks boolean operations on filled paths, by exact text for simple polygons and by sampling
 * points for everything harder. For sampling, the operands are traced to polylines, each point's
 * membership is worked out from winding numbers, and the answer is compared with the cover of the
 * combined path. Other tests limit how many segments or subpaths a result may have, so that curves
 * come back as curves.
 */
#include "path/bool_ops/bool_ops.hpp"

#include <gtest/gtest.h>

#include "path/geometry.hpp"

namespace zuph::path {
namespace {

// The word refused keeps a failed operation apart from a valid result that is empty.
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

// Casts a ray from the point towards positive x and adds 1 or -1 for each edge that crosses it, by
// direction. Counting y = 0 as below makes a vertex on the ray count once and skips horizontal
// edges. No closing edge is added, so a ring has to end where it starts. For a point at 1 1 in a
// square from 0 0 to 4 4, only the right edge counts.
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
  // The squares share x from 2 to 4 and y from 1 to 4. In the last case 1e308 plus 1e308 overflows
  // a double, so the operation fails.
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
    // Without this lower bound, a result flattened into a few lines, or an empty one, would pass
    // the limits below.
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
  // Replacing both ends leaves eight copies between the disc and the triangle.
  std::vector<FilledPath> operands(10, copy);
  operands.front() = disc;
  operands.back() = {segments_of("M0 0h9v9Z"), true};
  const auto result = combine(operands, BoolOp::Xor);
  ASSERT_TRUE(result);
  // Slivers narrower than the flattening stay, from the first pair of arcs on.
  EXPECT_LE(result->path.subpaths.size(), 20U);
}

/// Whether a point is in the result: covered by any operand, by all, by the first and none of the
/// others, or by an odd number. Each operand covers by its own fill rule.
bool in_result(const std::vector<bool>& in, BoolOp op) {
  const auto count = std::count(in.begin(), in.end(), true);
  const std::ptrdiff_t size = std::ssize(in);
  // Indexed by the operation's value, so the order has to follow the enumerators: intersect,
  // union, subtract, xor. With the first and third of three operands covering a point, the count
  // is 2 and only the union holds it. The list must not be empty, since its front is read.
  const bool expected[] = {count == size, count > 0, in.front() && count == 1, count % 2 == 1};
  return expected[static_cast<std::size_t>(op)];
}

/// Compares the result of each operation with what each point's operands say, away from their
/// outlines, at `points` or at random points where there are none.
void expect_counted_cover(const std::vector<FilledPath>& operands, std::vector<Point> points = {}) {
  // Given points are kept and random ones added up to 200, so 16 given points leave room for 184
  // random ones.
  Dice dice;
  while (points.size() < 200) points.push_back({dice.between(-12, 12), dice.between(-12, 12)});
  std::vector<std::vector<Polyline>> outlines;
  for (const FilledPath& operand : operands) outlines.push_back(trace(operand.path, 64));
  for (const BoolOp op : {BoolOp::Intersect, BoolOp::Union, BoolOp::Subtract, BoolOp::Xor}) {
    const auto result = combine(operands, op);
    ASSERT_TRUE(result);
    // The result is written out and read again before it is traced, so the check also covers what
    // rounding in the text does.
    const std::string text = shortest_text(result->path);
    const auto outline = trace(segments_of(text), 64);
    for (const Point point : points) {
      std::vector<bool> in;
      double nearest = BoundingBox::kInfinity;
      for (std::size_t i = 0; i < operands.size(); ++i) {
        in.push_back(covers(outlines[i], operands[i].even_odd, point));
        nearest = std::min(nearest, distance_to(outlines[i], point));
      }
      // Traced outlines only approximate curves, so a point within .05 of an operand's edge could
      // fall on either side and is not judged.
      if (nearest < 0.05 || covers(outline, result->even_odd, point) == in_result(in, op)) continue;
      ADD_FAILURE() << "operation " << static_cast<int>(op) << " at " << point.x << ' ' << point.y
                    << " gives " << text;
      return;
    }
  }
}

TEST(BoolOps, RandomResultsCoverThePointsThatTheyShould) {
  Dice dice;
  for (int i = 0; i < 60; ++i) {
    std::vector<FilledPath> operands;
    // The number of operands cycles through 2, 3, 4 and 5.
    for (int count = 2 + i % 4; count > 0; --count) {
      std::string text = dice.path_data("LCQA", 4) + "Z";
      if (dice.below(2) == 0) text += dice.path_data("LC", 2) + "Z";
      operands.push_back({segments_of(text), dice.below(2) == 0});
    }
    SCOPED_TRACE(i);
    expect_counted_cover(operands);
  }
}

std::string circle(Point centre, double r) {
  const auto number = [](double value) { return std::to_string(value) + " "; };
  // Two half circles are needed, because an arc whose ends coincide draws nothing. With centre 0 0
  // and radius 1.5, the path starts at -1.5 0, goes 3 to the right and comes back.
  const std::string arc = number(r) + number(r) + "0 1 0 ";
  return "M" + number(centre.x - r) + number(centre.y) + "a" + arc + number(2 * r) + "0a" + arc +
         number(-2 * r) + "0z";
}

/// Circles `step` apart along a line, of radii that grow by `growth`.
std::vector<std::string> circles(int count, Point step, double radius, double growth) {
  // A zero step gives concentric circles: six of them with radius and growth 1.5 have radii from
  // 1.5 to 9.
  std::vector<std::string> texts;
  for (int i = 0; i < count; ++i) texts.push_back(circle(i * step, radius + growth * i));
  return texts;
}

std::string joined(const std::vector<std::string>& texts) {
  std::string text;
  for (const std::string& part : texts) text += part;
  return text;
}

TEST(BoolOps, ManyOperandsCoverWhatTheirCountsSay) {
  const std::string square = "M-8-8h16v16h-16z";
  const std::string inner = "M-4-4h8v8h-8z";
  // Drawn against the square's direction, this brings the winding inside to 0, a hole under either
  // fill rule. The other inner square brings it to 2, which is a hole only under even-odd.
  const std::string inner_backwards = "M-4-4v8h8v-8z";
  const struct {
    std::string_view family;
    std::vector<std::string> operands;
  } cases[] = {
      {"one path", {"M0 0C9 9 9-9 0 0Z"}},
      {"nested", circles(6, {}, 1.5, 1.5)},
      {"overlapping", circles(5, {2.5, 0}, 3, 0)},
      {"disjoint", {"M-9-9h4v4h-4z", "M5 5h4v4h-4z", "M-9 5h4v4h-4z"}},
      {"holes", {square + inner, square + inner_backwards, "M-6-1h12v2h-12z", inner}},
      {"identical", {"M-5 0a5 3 30 1 1 9 0z", "M-5 0a5 3 30 1 1 9 0z", "M-5 0a5 3 30 1 1 9 0z"}},
      {"subpaths overlapping",
       {joined(circles(3, {2, 2}, 4, 0)), joined(circles(2, {-3, 0}, 3, 1))}},
      {"curves crossing themselves",
       {"M-9 0C9 9 9-9-9 0Z", "M9 0C-9 9-9-9 9 0Z", "M0-9L5 9-8-2h16L-5 9Z"}},
  };
  // The point of each pair of rings between the nested circles, which random points might miss.
  std::vector<Point> points;
  // The radii are multiples of 1.5, so these steps land about midway between neighbouring circles:
  // 2.25 lies between 1.5 and 3.
  for (double x = -11.25; x < 12; x += 1.5) points.push_back({x, 0.3});
  for (const auto& [family, texts] : cases) {
    for (const int rules : {0, 1, 2}) {
      std::vector<FilledPath> operands;
      for (std::size_t i = 0; i < texts.size(); ++i) {
        // Non-zero, even-odd, or each the other of its neighbour's.
        const bool even_odd = rules == 1 || (rules == 2 && i % 2 == 1);
        operands.push_back({segments_of(texts[i]), even_odd});
      }
      SCOPED_TRACE(testing::Message() << family << ", rules " << rules);
      expect_counted_cover(operands, points);
    }
  }
}

TEST(BoolOps, CopiesOfAPathCancelExactly) {
  for (const std::string_view text :
       {"M0 0C5 9 9-3 10 4S3 8 0 0Z", "M1 1a4 3 20 1 1 6 2a4 3 20 1 1-6-2Z",
        "M0 0h9v9H0ZM2 2v5h5V2Z", "M0 0 9 9V0L0 9Z"}) {
    for (const bool even_odd : {false, true}) {
      // Both counts are even, so each point is covered an even number of times and xor has to
      // leave nothing, not even slivers along the shared edges.
      for (const std::size_t count : {2U, 4U}) {
        const std::vector<FilledPath> copies(count, {segments_of(text), even_odd});
        const auto result = combine(copies, BoolOp::Xor);
        ASSERT_TRUE(result);
        EXPECT_EQ(shortest_text(result->path), "") << text << " " << count;
      }
    }
  }
}

}  // namespace
}  // namespace zuph::path
