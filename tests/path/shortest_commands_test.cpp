/*
 * Checks the rewriting of paths into short commands under different options. Source text is parsed
 * to segments and written again by rewritten, and expect_rewrites compares the result with a
 * table. Other tests check what a table can't show: that errors do not build up, that random paths
 * keep their place, and that predicted number lengths match the printed ones.
 */
#include "path/shortest_commands.hpp"

#include <gtest/gtest.h>

#include "parse/number_text.hpp"
#include "path/geometry.hpp"
#include "path/number_shape.hpp"

namespace zuph::path {
namespace {

using Case = std::pair<std::string_view, std::string_view>;

// The outline goes to both steps, reading and writing, so that they agree on what may be dropped.
std::string rewritten(std::string_view source, const CommandOptions& options = {}) {
  return shortest_text(segments_of(source, options.outline), options);
}

void expect_rewrites(const CommandOptions& options, std::initializer_list<Case> cases) {
  for (const auto& [source, expected] : cases) {
    EXPECT_EQ(rewritten(source, options), expected) << source;
  }
}

// A leading m makes the pairs after it relative without an l. 1.0002 rounds to 1, so that line
// becomes vertical. After Q6 6 12 0 the next curve's control point 16 -4 is the mirror of the
// quadratic's cubic form, yet s can't be used: it mirrors only a preceding cubic. For the same
// reason T after a cubic turns into q0 0.
TEST(ShortestCommands, ChoosesAmongTheFormsOfEachSegment) {
  expect_rewrites({},
                  {
                      {"m10 10", "M10 10"},
                      {"M0 0L10 0", "M0 0h10"},
                      {"M0 0L10 10L20 20", "m0 0 10 10 10 10"},
                      {"M100 100L1 1L1.0002 9", "M100 100 1 1v8"},
                      {"M5 5h9v9zM6 6l1 1", "M5 5h9v9Zm1 1 1 1"},
                      {"M0 0C0 10 10 10 10 0C10-10 20-10 20 0", "M0 0c0 10 10 10 10 0s10-10 10 0"},
                      {"M0 0Q5 5 10 0T20 0T30 0", "M0 0q5 5 10 0t10 0 10 0"},
                      {"M0 0Q5 5 10 0S15-5 20 1", "M0 0q5 5 10 0s5-5 10 1"},
                      {"M0 0Q6 6 12 0C16-4 20 5 20 9", "M0 0q6 6 12 0c4-4 8 5 8 9"},
                      {"M0 0C0 9 9 9 9 0T18 3", "M0 0c0 9 9 9 9 0q0 0 9 3"},
                      {"M0 0A0 5 0 0 1 10 0", "M0 0h10"},
                  });
}

// Radii too short for the chord are scaled up when drawn, so a half circle may use 1 1 for 5 5,
// and 3 2 stands for 15 10. An end that would round onto the start is moved to .001, since an arc
// between equal points draws nothing. The near circle ending at .0008 .0003 is split at its far
// side, 20 away, because rounding its end would turn the chord by about 20 degrees.
TEST(ShortestCommands, ShortensRadiiAndKeepsArcsInPlace) {
  expect_rewrites(
      {}, {
              {"M0 0A5 5 0 0 1 10 0", "M0 0a1 1 0 0 1 10 0"},
              {"M0 0A15 10 0 1 0 30 0", "M0 0a3 2 0 0 0 30 0"},
              {"M0 0A1 1 0 0 1 2 0", "M0 0a.5.5 0 0 1 2 0"},
              {"M0 0A100.123 100.123 0 0 1 10 0", "M0 0a100 100 0 0 1 10 0"},
              {"M0 0A9 4 30 1 0 5 5", "M0 0a9 4 30 1 0 5 5"},
              {"M0 0a4 4 0 1 0 .0001 0", "M0 0a4 4 0 1 0 .001 0"},
              {"M0 0a4 4 0 0 0 0 .0001", "M0 0a4 4 0 0 0 0 .001"},
              {"M0 0a7.07 3.33 30 0 1 20 6", "M0 0a11.102 5.229 30 0 1 20 6"},
              {"M0 0a10 10 0 0 1 19.999 0", "M0 0a10 10 0 0 1 19.999 0"},
              {"M0 0a100.05 100 0 0 1 200.1 0", "M0 0a100.05 100 0 0 1 200.1 0"},
              {"M0 0a10 10 0 1 1 .0008 .0003", "M0 0a1 1 0 0 1 7.023-18.726A1 1 0 0 1 .001 0"},
          });
  // With smart arcs the same radius becomes 100: over a chord of 10 the bulge, about 0.125,
  // changes by less than 0.0002.
  expect_rewrites({.smart_arcs = false},
                  {{"M0 0A100.123 100.123 0 0 1 10 0", "M0 0a100.123 100.123 0 0 1 10 0"}});
  expect_rewrites({.digits = 0}, {{"M0 0A.4 .4 0 0 1 .8 0", "M0 0a0 0 0 0 1 1 0"}});
  expect_rewrites({.digits = -1}, {{"M0 0A500 500 0 1 1 504 0", "M0 0a500 500 0 1 1 500 0"}});
}

// Filling closes a subpath anyway, so a bare outline may swap the last line for Z.
TEST(ShortestCommands, ClosesOnlyWhereThatDoesNotShow) {
  expect_rewrites({.outline = Outline::Bare}, {
                                                  {"M0 0h30l-9 20L0 0", "M0 0h30l-9 20Z"},
                                                  {"M0 0h9v9L0 0h-5v-5", "M0 0h9v9Zh-5v-5"},
                                                  {"M0 0h9v9M9 9h1", "M0 0h9v9M9 9h1"},
                                              });
  // With a stroke, Z joins the two ends where a line back leaves them as caps, so Z is not
  // introduced. Where the source already closes, the line before it that returns to the start can
  // go.
  expect_rewrites({.outline = Outline::Stroked}, {
                                                     {"M0 0h30l-9 20L0 0", "M0 0h30l-9 20L0 0"},
                                                     {"M0 0h9v9L0 0z", "M0 0h9v9Z"},
                                                     {"M0 0h9v9H0V0h0zz", "M0 0h9v9H0V0Z"},
                                                     {"M0 0h9l0 0v9", "M0 0h9 0v9"},
                                                     {"M20 20z", "M20 20Z"},
                                                     {"M0 0h9v9zv-5", "M0 0h9v9ZM0 0v-5"},
                                                 });
  // Markers sit on vertices, so even a line that Z would draw is kept. The near circle is refused,
  // as splitting it would add a vertex.
  expect_rewrites({.outline = Outline::Marked}, {
                                                    {"M0 0h9v9L0 0z", "M0 0h9v9L0 0Z"},
                                                    {"M0 0h9v9zzl1 2M9 9", "M0 0h9v9ZZl1 2M9 9"},
                                                    {"M0 0a10 10 0 1 1 .0008 .0003", "refused"},
                                                });
}

// If the steps were rounded one by one, 1.0004 would become 1 a thousand times and the end would
// be off by 0.4. The tolerance demands that a step make up for the rounding before it.
TEST(ShortestCommands, RoundingErrorsDoNotAddUp) {
  std::string source = "M0 0";
  for (int i = 0; i < 1000; ++i) source += "l1.0004 1";
  EXPECT_NEAR(trace(segments_of(rewritten(source)), 1)[0].back().x, 1000.4, 0.0005);
}

// 2e308 is beyond the largest double, about 1.8e308. The second path's own numbers are finite, but
// their squares overflow.
TEST(ShortestCommands, RefusesWhatIsNotFinite) {
  expect_rewrites({}, {
                          {"M1e308 0h1e308", "refused"},
                          {"M0 0A1 1 0 0 1 1e300 1e300", "refused"},
                      });
  for (const int digits : {400, -400, INT_MAX, INT_MIN}) {
    EXPECT_EQ(rewritten("M1 1A5 5 0 1 1 3 3A1 1 0 0 1 9 9", {.digits = digits}), "refused");
  }
}

TEST(ShortestCommands, RandomPathsStayInPlace) {
  Dice dice;
  for (int i = 0; i < 150; ++i) {
    const std::string source = dice.path_data(kLetters, 6);
    const std::string result = rewritten(source);
    // Samples of a must lie near a much finer trace of b, whose chords would otherwise add to the
    // distance. It is called both ways, since one direction alone would not notice a piece that
    // only b has. A failed ASSERT leaves just this lambda, not the test.
    const auto expect_along = [&](const std::string& a, const std::string& b) {
      const auto outline = trace(segments_of(b), 256);
      for (const Polyline& points : trace(segments_of(a), 5)) {
        for (const Point point : points) {
          ASSERT_LT(distance_to(outline, point), 0.02) << source << "\n" << result;
        }
      }
    };
    expect_along(source, result);
    expect_along(result, source);
  }
}

TEST(NumberShape, AgreesWithThePrinter) {
  for (int digits = -1; digits <= 7; ++digits) {
    const Precision precision(digits);
    // The sizes lie around changes of length: at 3 digits, 999 units print as .999 and 1000 as 1.
    // The zero is tried with both signs.
    for (const double size : {0., 1., 10., 25., 500., 999., 1e3, 1010., 99999., 1e5, 1e7, 1e8}) {
      for (const double units : {size, -size}) {
        const double value = precision.from_units(units);
        std::string text;
        parse::append_number(text, value);
        const NumberShape shape = measure_number(units, precision);
        EXPECT_EQ(shape.length, text.size()) << text;
        EXPECT_EQ(shape.is_integer, is_integer(value)) << text;
        EXPECT_EQ(shape.needs_space(true), needs_space(value, true)) << text;
        EXPECT_EQ(shape.needs_space(false), needs_space(value, false)) << text;
      }
    }
  }
}

}  // namespace
}  // namespace zuph::path
