/*
 * Checks the jobs that merge paths, drop those outside the canvas and share equal ones, plus all
 * jobs together on data that ends in a bare point. Small helpers build the markup, so that a case
 * shows just the attribute or wrapper that matters. Each job has one test of what it changes and a
 * longer list, in the same test or the next, of what it must leave. Those lists hold cases where
 * the change would alter painting, selector matches or references.
 */
#include "job_testing.hpp"
#include "optimiser/jobs.hpp"
#include "optimiser/jobs/merge_paths.hpp"
#include "optimiser/jobs/remove_off_canvas_paths.hpp"
#include "optimiser/jobs/reuse_paths.hpp"

namespace zuph::optimiser {
namespace {

/// Two squares, one unit apart, that both have `attributes`.
std::string two_squares(const std::string& attributes) {
  // The squares span x from 0 to 5 and from 6 to 11. A stroke reaches half its width outwards, so
  // any wider than 1 makes them overlap.
  return R"(<path d="M0 0h5v5H0Z" )" + attributes + R"(/><path d="M6 0h5v5H6Z" )" + attributes +
         "/>";
}

/// A whole document that may use `xlink`.
std::string document(const std::string& content, const std::string& attributes = "") {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )" +
         attributes + ">" + content + "</svg>";
}

// Renderers stop at `6.`, where SVG 1.1 reads on, so every job keeps such data as it was written.
TEST(PathElements, DataThatStopsAtAPointStaysAsWritten) {
  Jobs all;
  // Fills each slot that `describe` visits with a job in its default settings, so jobs outside the
  // default preset run too.
  Jobs::describe(all, [](const char*, auto& slot) { slot.emplace(); });
  // These are searched for verbatim in the output, so a change of spacing or a dropped `6.` fails
  // the test.
  constexpr std::string_view kHeld[] = {
      R"(d="M0 0L10 10L6. 5")",
      R"(d="M20 0L30 10L6.")",
      R"(points="0 0 10 10 6. 5")",
      R"(points="0 0 6.")",
  };
  const std::string source = document(R"(<path d="M0 0L10 10L6. 5" stroke="red"/>)"
                                      R"(<path d="M20 0L30 10L6." stroke="red"/>)"
                                      R"(<polyline points="0 0 10 10 6. 5" stroke="red"/>)"
                                      R"(<polygon points="0 0 6." stroke="red"/>)");
  for (const Jobs& jobs : {Jobs::from_extends(Extends::Default), all}) {
    const auto output = optimise(source, jobs);
    // Stops here on failure, because the loop below dereferences the output.
    ASSERT_TRUE(output.has_value()) << output.error().message;
    for (const std::string_view held : kHeld)
      EXPECT_NE(output->find(held), std::string::npos) << held << '\n' << *output;
  }
}

TEST(MergePaths, MergesRunsThatDoNotOverlap) {
  // In the first case the relative `m2 0` becomes `M2 0`, since after a merge it would count from
  // the end of the path before it, and the trailing `M7 7` goes. In the second, the path at x = 1
  // to 3 overlaps the first at 0 to 2, so it starts a new run that the fourth path joins. In the
  // third, strokes of width 2 reach 6 and 19 and stay apart.
  expect_rewrites(
      MergePaths{},
      {
          {R"(<path d="M0 0h1v1M7 7"/><!--c--><path d="m2 0 1 1h-1"/><path d="M4 0h1v1"/>)",
           R"(<!--c--><path d="M0 0h1v1M2 0l1 1h-1M4 0h1v1"/>)"},
          {R"(<path d="M0 0h2v2"/><path d="M4 0h2v2"/><path d="M1 0h2v2"/><path d="M0 5h1v1"/>)",
           R"(<path d="M0 0h2v2M4 0h2v2"/><path d="M1 0h2v2M0 5h1v1"/>)"},
          {R"(<path d="M0 0h5v5H0Z" fill="none" stroke="red" stroke-width="2"/>)"
           R"(<path d="M20 0h5v5h-5Z" fill="none" stroke="red" stroke-width="2"/>)",
           R"(<path d="M0 0h5v5H0ZM20 0h5v5h-5Z" fill="none" stroke="red" stroke-width="2"/>)"},
      });
  // With `force` the overlap between x = 1 and 2 no longer prevents the merge.
  expect_rewrites(MergePaths{.force = true}, {{R"(<path d="M0 0h2v2"/><path d="M1 0h2v2"/>)",
                                               R"(<path d="M0 0h2v2M1 0h2v2"/>)"}});
}

TEST(MergePaths, KeepsPathsThatLookDifferentTogether) {
  // A gradient is fitted to the box of its path, so one box around both squares would stretch it.
  // At width 3 the strokes reach 6.5 and 4.5 and overlap. A `switch` shows one child, so merging
  // would reveal the second square. `path+path` and `[d=...]` stop matching once the elements or
  // their data change, and a `use` may pass a gradient down to paths that name no fill.
  expect_unchanged(
      MergePaths{},
      {
          two_squares(R"x(fill="url(#a)")x"),
          two_squares(R"x(style="fill:var(--a)")x"),
          two_squares(R"(marker-end="none")"),
          two_squares(R"(pathLength="1")"),
          R"(<path d="M0 0h5v5H0Z"/><path d="M0 5h5v5H0Z"/>)",
          document(two_squares(""), R"(viewBox="0 0 900 900")"),
          document(R"(<g stroke="red"><path d="M0 0h9v9H0Z"/><path d="M90 0h9v9h-9Z"/></g>)",
                   R"(viewBox="0 0 900 900")"),
          two_squares(R"(stroke="red" stroke-width="3")"),
          two_squares(R"(fill="none" stroke="red" stroke-width="3" stroke-opacity=".5")"),
          // Opaque strokes too: drawn over each other, their edges darken.
          two_squares(R"(fill="none" stroke="red" stroke-width="9")"),
          R"(<path d="M0 0h9" stroke="red"/><path d="M0 0h9" stroke="red"/>)",
          "<switch>" + two_squares("") + "</switch>",
          "<style>path+path{fill:red}</style>" + two_squares(""),
          R"(<style>[d="M0 0h5v5H0Z"]{stroke:red}</style>)" + two_squares(""),
          R"(<g id="a">)" + two_squares("") + R"x(</g><use href="#a" fill="url(#b)"/>)x",
          R"(<path d="M0 0h1v1" fill="red"/><path d="M4 0h1v1" fill="tan"/>)",
      });
}

TEST(RemoveOffCanvasPaths, RemovesOnlyWhatCannotShow) {
  const auto canvas = [](const std::string& content) {
    return document(content, R"(viewBox="0 0 100 100")");
  };
  // Starts 10 units to the right of a canvas 100 wide and moves further away, so neither the line
  // nor a thin stroke reaches the view.
  const std::string outside = R"(<path d="M110 10L300 30"/>)";
  expect_rewrites(RemoveOffCanvasPaths{}, {
                                              {canvas(outside), canvas("")},
                                              {document(outside, R"(width="100" height="100")"),
                                               document("", R"(width="100" height="100")")},
                                          });
  // The first path has both ends outside but crosses the canvas at y = 50. `scale(.1)` brings the
  // start to x = 11, a stroke of 40 reaches back to 90, and the `use` shifts the start to 11. With
  // width 300 and height 100 the square `viewBox` is centred, leaving 100 extra units visible on
  // each side. The marker draws 90 units back from (110, 110), which is inside.
  expect_unchanged(
      RemoveOffCanvasPaths{},
      {
          canvas(R"(<path d="M200 50L-200 50"/>)"),
          canvas("<defs>" + outside + "</defs>"),
          canvas(R"x(<g clip-path="url(#c)">)x" + outside + "</g>"),
          canvas(R"x(<g transform="scale(.1)">)x" + outside + "</g>"),
          canvas(R"(<g stroke="red" stroke-width="40">)" + outside + "</g>"),
          canvas(R"(<g id="a">)" + outside + R"(</g><use href="#a" x="-99"/>)"),
          document(outside, R"(viewBox="0 0 100 100" width="300" height="100")"),
          document(outside, R"(width="100%" height="100")"),
          // A browser knows these sizes, and so sees more than the `viewBox`.
          document(outside, R"x(viewBox="0 0 100 100" width="calc(300)" height="100")x"),
          document(outside, R"(viewBox="0 0 100 100" width="300" height="6em")"),
          canvas(R"(<marker id="m" overflow="visible"><path d="M0 0h-90v-90z"/></marker>)"
                 R"x(<path d="M110 110h5" marker-start="url(#m)"/>)x"),
          canvas("<style>path+rect{fill:red}</style>" + outside + "<rect/>"),
      });
}

TEST(ReusePaths, SharesEqualPaths) {
  // Equal geometry counts, not equal text: `M0 0L1 1` matches `M0,0 1,1`. The shared copy becomes
  // `reuse-1` in the first case because the document already uses `reuse-0`. Attributes such as
  // `opacity` stay on the `use`, as the second case shows. In the third, the definition `a`
  // disappears, so the reference outside `defs` is pointed at the new id.
  expect_rewrites(
      ReusePaths{},
      {
          {document(
               R"(<path d="M0 0L1 1" fill="red"/><path id="reuse-0" d="M0,0 1,1" fill="red"/>)"),
           document(R"(<defs><path d="M0 0L1 1" fill="red" id="reuse-1"/></defs>)"
                    R"(<use xlink:href="#reuse-1"/><use id="reuse-0" xlink:href="#reuse-1"/>)")},
          {document(R"(<path id="a" d="M0 0h1"/><svg><path d="M0 0h1" opacity=".5"/></svg>)"),
           document(R"(<defs><path id="a" d="M0 0h1"/></defs><use xlink:href="#a"/>)"
                    R"(<svg><use opacity=".5" xlink:href="#a"/></svg>)")},
          {document(
               R"(<defs><path id="a" d="M0 0h1"/><g><path d="M0 0h1"/></g></defs><use href="#a"/>)"),
           document(
               R"(<defs><g><use xlink:href="#reuse-0"/></g><path id="reuse-0" d="M0 0h1"/></defs>)"
               R"(<use href="#reuse-0"/>)")},
          // An id that two elements hold names neither the copy nor a definition that goes.
          {document(R"(<path id="a" d="M0 0h1"/><path d="M0 0h1"/><g id="a"/>)"),
           document(
               R"(<defs><path id="reuse-0" d="M0 0h1"/></defs>)"
               R"(<use id="a" xlink:href="#reuse-0"/><use xlink:href="#reuse-0"/><g id="a"/>)")},
          {document(R"(<defs><path d="M0 0h1"/><path id="a" d="M0 0h1"/></defs><g id="a"/>)"),
           document(R"(<defs><use id="a" xlink:href="#reuse-0"/><path d="M0 0h1" id="reuse-0"/>)"
                    R"(</defs><g id="a"/>)")},
      });
}

TEST(ReusePaths, KeepsPathsThatAUseWouldNotMatch) {
  const auto twice = [](const std::string& attributes) {
    const std::string path = R"(<path d="M0 0h1" )" + attributes + "/>";
    return "<defs/>" + path + path;
  };
  // A rule such as `*{opacity:.5}` would apply to the `use` and again to the path inside it,
  // giving .25. A `use{fill:red}` rule would start to match, and `textPath` needs a real path as
  // its target, which a `use` is not.
  expect_unchanged(ReusePaths{},
                   {
                       twice(R"x(fill="var(--a)")x"),
                       twice(R"(fill="red" style="fill:tan")"),
                       twice(R"(pathLength="1")"),
                       R"(<defs/><path d="M0 0h1" fill="red"/><path d="M0 0h1" fill="tan"/>)",
                       twice(R"(vector-effect="non-scaling-stroke")"),
                       twice("") + "<style>*{opacity:.5}</style>",
                       R"(<defs/><path id="a" d="M0 0h1"/><path d="M0 0h1"/><textPath href="#a"/>)",
                       twice("") + "<style>use{fill:red}</style>",
                   });
  // A `use` needs `xlink` to stand for the XLink namespace.
  expect_unchanged(ReusePaths{}, {R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="urn:a">)"
                                  R"(<path d="M0 0h1"/><path d="M0 0h1"/></svg>)"});
}

}  // namespace
}  // namespace zuph::optimiser
