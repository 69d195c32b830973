/*
 * Checks how path data is shortened, and when it must stay because the shorter form would look
 * different. Most tests pass bare data and attributes through a helper that runs the job on a
 * single path and cuts the data out of the output. Cases that depend on surrounding elements use
 * whole fragments instead. Strokes, caps, markers, bounding boxes and scale decide which rewrites
 * are allowed.
 */
#include "job_testing.hpp"
#include "optimiser/jobs/convert_path_data.hpp"

namespace zuph::optimiser {
namespace {

/// The data of a path with these attributes after the job.
std::string converted(std::string_view data, std::string_view attributes = "",
                      const ConvertPathData& options = {}) {
  const std::string output =
      output_of(options, "<path d=\"" + std::string(data) + "\" " + std::string(attributes) + "/>");
  // The leading space keeps the search from stopping inside `id="`. The 4 skips the space, the
  // `d`, the equals sign and the quote, and the result runs up to the closing quote.
  const std::size_t start = output.find(" d=\"") + 4;
  return output.substr(start, output.find('"', start) - start);
}

TEST(ConvertPathData, Simplifies) {
  // The two curves in the fifth case are the halves of `c0 8 8 8 8 0`, split at its midpoint (4,
  // 6). In the circle, radius 1 is enough: an arc too small for its chord is scaled up, here to 10
  // for a chord of 20. Data with an error is drawn up to that error, so `oops` can go.
  const Rewrite cases[] = {
      {"M0 0C0 0 10 0 10 0", "M0 0h10"},
      {"M0 0A10 .0005 0 0 1 10 0", "M0 0h10"},
      {"M0 0L5 0L10 0L10 0L10 7", "M0 0h10v7"},
      {"M1 1M2 2h3M9 9Z", "M2 2h3"},
      {"M0 0C0 4 2 6 4 6C6 6 8 4 8 0", "M0 0c0 8 8 8 8 0"},
      {"M10 0C10 5.523 5.523 10 0 10S-10 5.523-10 0-5.523-10 0-10 10-5.523 10 0",
       "M10 0a1 1 0 0 1-20 0 1 1 0 0 1 20 0Z"},
      {"M0 0L5 0 oops", "M0 0h5"},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(converted(input), expected) << input;
}

// The end points alone say too little here. The first curve lies on one line but runs out to about
// x = 69 before it returns to 10, and `h10-5` draws as far as 10 before it turns back. The arc
// checked last is almost a full circle whose ends are .0001 apart.
TEST(ConvertPathData, KeepsShapesWithShortChords) {
  const std::string_view cases[] = {"M0 0c90 0 90 0 10 0", "M0 0h.03v.03", "M0 0h10-5",
                                    "M0 0c50-50 50 50 0 0"};
  for (const std::string_view data : cases) EXPECT_EQ(converted(data, R"(stroke="red")"), data);
  EXPECT_NE(converted("M5 5a4 4 0 1 0 .0001 0").find_first_of("aA"), std::string::npos);
}

TEST(ConvertPathData, KeepsCurvesThatAnArcWouldNotMatch) {
  expect_unchanged(ConvertPathData{},
                   {
                       // Long and gentle, but lopsided.
                       R"(<path d="M0 0c100.125 1.5 200.125 1 400.125 0"/>)",
                       // The short first handle sets the direction of the cap.
                       R"(<path d="M0 0c-.536 0-42.086 115.21-51.083 143.613" stroke="red"/>)",
                       R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 900 900">
                            <path d="M10 0c0 5.523-4.477 10-10 10" stroke="red"/></svg>)",
                   });
}

// The expected value is the job's own output under `marker-mid`, where each vertex counts, so
// number formatting does not matter. A zero-length piece shows as a dot under round or square
// caps, and `M0 0h0` widens the box that a gradient fill is fitted to.
TEST(ConvertPathData, KeepsWhatStrokesAndMarkersShow) {
  const Rewrite cases[] = {
      {"M0 0h5v5L0 0", R"(stroke="red")"},
      {"M5 5h0", R"(stroke="red" stroke-linecap="round")"},
      {"M5 5Z", R"(stroke="red" stroke-linecap="square")"},
      {"M0 0h0M9 0h5v5Z", R"x(fill="url(#g)")x"},
      {"M0 0h5h0h5", R"x(style="marker:url(#m)")x"},
  };
  for (const auto& [data, attributes] : cases) {
    EXPECT_EQ(converted(data, attributes), converted(data, R"x(marker-mid="url(#m)")x")) << data;
  }
  EXPECT_EQ(converted("M0 0h5h5", R"(style="marker:none")"), "M0 0h10");
  // An animation of `d` needs matching commands at both ends. The height of .0004 is all that lets
  // a gradient stroke paint, and 1e308 plus 1e308 overflows a double.
  expect_unchanged(
      ConvertPathData{},
      {
          R"(<path d="M0 0L5 0"><animate attributeName="d" to="M0 0L5 5"/></path>)",
          R"(<path id="a" d="M5 5Z"/><use href="#a" stroke="red" stroke-linecap="round"/>)",
          R"(<style>@media print{path{stroke-linecap:round}}</style><path stroke="red" d="M5 5Z"/>)",
          R"x(<g clip-path="url(#c)"><path d="M0 0h0M9 0h5v5Z"/></g>)x",
          R"x(<path d="M0 0 5 .0004 9 0" stroke="url(#g)"/>)x",
          R"(<path d="M1e308 0l1e308 1"/>)",
      });
}

TEST(ConvertPathData, ClosesAndOpensOnRequest) {
  // A fill closes its outline anyway, so `Z` changes nothing there, whereas a stroke would gain
  // the edge back to the start.
  const ConvertPathData close{.close_segments = true, .tolerance = {}};
  EXPECT_EQ(converted("M0 0h5v5", "", close), "M0 0h5v5Z");
  EXPECT_EQ(converted("M0 0h5v5", R"(stroke="red")", close), "M0 0h5v5");
  // Under round caps and joins, closing shows only where the ends meet already.
  constexpr std::string_view kRound =
      R"(stroke="red" stroke-linecap="round" stroke-linejoin="round")";
  EXPECT_EQ(converted("M0 0h5v5", kRound, close), "M0 0h5v5");
  // The path ends .0005 from its start, which counts as meeting, so the end snaps to 0 before the
  // `Z`.
  EXPECT_EQ(converted("M0 0h5v5H0V.0005", kRound, close), "M0 0h5v5H0V0Z");
  const ConvertPathData open{.remove_close_line = true, .tolerance = {}};
  EXPECT_EQ(converted("M0 0h5v5Z", "", open), "M0 0h5v5");
  EXPECT_EQ(converted("M0 0h5v5Z", R"(stroke="red")", open), "M0 0h5v5Z");
}

TEST(ConvertPathData, KeepsMorePlacesWhereUnitsAreLarge) {
  EXPECT_EQ(converted("M0 0h.12345"), "M0 0h.123");
  expect_unchanged(
      ConvertPathData{},
      {
          R"x(<g transform="scale(5000)"><path d="M0 0h.12345"/></g>)x",
          R"x(<defs><path id="a" d="M0 0h.12345"/></defs><use href="#a" transform="scale(5000)"/>)x",
          R"(<clipPath clipPathUnits="objectBoundingBox"><path d="M0 0h.1234"/></clipPath>)",
          R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1"><path d="M0 0h.1234"/></svg>)",
      });
}

}  // namespace
}  // namespace zuph::optimiser
