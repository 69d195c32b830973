/*
 * Checks the fitting of elliptical arcs to cubic curves, the test for whether two arcs share an
 * ellipse, and the replacement of cubics in a whole path, which uses other curves too where they
 * are shorter.
 */
#include "path/arc_fitting.hpp"

#include <numbers>

#include <gtest/gtest.h>

#include "path/geometry.hpp"

namespace zuph::path {
namespace {

// The text has to start with a cubic after its move, or std::get throws.
std::optional<Arc> fitted(std::string_view text) {
  const SegmentPath path = segments_of(text);
  return cubic_to_arc(std::get<Cubic>(path.segments(path.subpaths[0])[0]), {}, 0.001);
}

TEST(ArcFitting, FitsAQuarterCircle) {
  // The control points lie 10 times .55228475 from the ends, the usual approximation of a quarter
  // circle, here about 10 0.
  const auto arc = fitted("M0 0C0 5.5228475 4.4771525 10 10 10");
  ASSERT_TRUE(arc);
  EXPECT_LT(distance(arc->centre, {10, 0}), 1e-6);
  EXPECT_NEAR(arc->sweep, -std::numbers::pi / 2, 1e-6);
  EXPECT_NEAR(arc_chord_length(*arc), 5 * std::numbers::pi, 1e-5);
}

TEST(ArcFitting, RefusesOtherCurves) {
  for (const std::string_view text : {
           "M0 0C3 0 7 0 10 0",
           "M0 0C3 5 7-5 10 0",
           "M0 0C0 9 2 9 9 9",
           "M0 0C10.25 3.125 60.75.125 100 0",
           "M0 0C90 .01 90 .01 10 0",
           "M0 0C40 0 0 40 0 0",
           "M0 0C1e300 1e300 1e300 1e300 1 0",
       }) {
    EXPECT_FALSE(fitted(text)) << text;
  }
}

TEST(ArcFitting, TellsWhetherOneArcContinuesAnother) {
  // The fourth case passes despite its radius of 9: over a step of only .1 the two circles differ
  // by far less than the tolerance. The last one turns back the other way.
  const std::pair<std::string_view, bool> cases[] = {
      {"M10 0A10 10 0 0 1 0 10A10 10 0 0 1-10 0", true},
      {"M10 0A10 10 0 0 1 8 6A10 10 0 0 1-10 0", true},
      {"M10 0A10 5 0 0 1 0 5A10 5 0 0 1-10 0", true},
      {"M10 0A10 10 0 0 1 0 10a9 9 0 0 1-.1-.0005", true},
      {"M10 0A10 10 0 0 1 0 10A11 11 0 0 1-11-1", false},
      {"M10 0A10 10 0 0 1 0 10A10 10 0 0 0 10 0", false},
  };
  for (const auto& [text, expected] : cases) {
    const SegmentPath path = segments_of(text);
    const auto arcs = path.segments(path.subpaths[0]);
    EXPECT_EQ(arcs_on_same_ellipse(std::get<Arc>(arcs[0]), std::get<Arc>(arcs[1]), 0.001, 0.001),
              expected)
        << text;
  }
}

TEST(ArcFitting, ReplacesCurvesWhereThatPays) {
  // The third cubic is exactly a quadratic: two thirds of the way from each end to 6 0 lie its
  // control points 4 0 and 8 .06.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"M0 0c0 5.523 4.477 10 10 10h5", "M0 0a10 10 0 0 0 10 10h5"},
      {"M0 0c0 5.523 4.477 10 10 10s10-4.477 10-10", "M0 0a10 10 0 0 0 10 10A10 10 0 0 0 20 0"},
      {"M0 0c4 0 8 .06 12 .18", "M0 0q6 0 12 .18"},
      {"M0 0c1 9 3-1 6 1s6 1 9 0", "M0 0c1 9 3-1 6 1s6 1 9 0"},
  };
  for (const auto& [source, expected] : cases) {
    SegmentPath path = segments_of(source);
    replace_cubics_by_arcs(path, {}, 0.001);
    EXPECT_EQ(shortest_text(path), expected);
  }
}

}  // namespace
}  // namespace zuph::path
