/*
 * Checks the removal of stroke and fill attributes that have no visible effect, and of whole
 * shapes when that is asked for. The first test fixes the expected rewrites, the others the
 * conditions under which paint has to stay.
 */
#include "optimiser/job_testing.hpp"
#include "optimiser/jobs/remove_useless_stroke_and_fill.hpp"

namespace zuph::optimiser {
namespace {

// clang-format off
TEST(RemoveUselessStrokeAndFill, RemovesPaintThatCannotShow) {
  // Fill is black by default, so an invisible fill has to become none instead of just losing its
  // attributes. Likewise stroke="none" stays where it overrides a group's stroke. The last case
  // keeps its zero width because markers scale with the stroke width by default.
  expect_rewrites(RemoveUselessStrokeAndFill{}, {
      {R"(<path stroke="none" stroke-width="2"/><path stroke="red" stroke-opacity="0"/>)", "<path/><path/>"},
      {R"(<g stroke="red" stroke-width="0"><path/></g>)", R"(<g stroke="red" stroke-width="0"><path stroke="none"/></g>)"},
      {R"x(<g style="stroke:var(--a)"><path stroke="none" stroke-width="2"/></g>)x", R"x(<g style="stroke:var(--a)"><path stroke="none"/></g>)x"},
      {R"(<rect fill="red" fill-opacity="0"/><rect fill="none" fill-rule="evenodd"/>)", R"(<rect fill="none"/><rect fill="none"/>)"},
      {R"x(<path marker-mid="url(#m)" stroke="red" stroke-width="0"/>)x", R"x(<path marker-mid="url(#m)" stroke-width="0"/>)x"},
  });
}

TEST(RemoveUselessStrokeAndFill, KeepsPaintThatMayShow) {
  // Paint may arrive from outside the element: through a use of the id, a style rule, a script, an
  // animation, or a marker whose context-fill takes the path's own fill.
  expect_unchanged(RemoveUselessStrokeAndFill{}, {
      R"(<g id="a"><path stroke-width="2"/></g><g stroke-width="2"/>)",
      R"(<style>a{fill:red}</style><path stroke-width="2"/>)",
      R"x(<path stroke-width="2" onclick="a()"/>)x",
      R"x(<path marker-end="url(#m)" stroke="none"/>)x",
      R"x(<marker id="m" markerUnits="userSpaceOnUse"/><path marker-mid="url(#m)" stroke="red" stroke-width="0"/>)x",
      R"(<path style="fill:red" fill-opacity="0"/><path style="stroke:red" stroke-width="0"/>)",
      R"(<path fill-opacity="0"><set attributeName="fill"/></path>)",
      R"(<g><set attributeName="stroke"/><path stroke-width="2"/></g>)",
      R"x(<marker id="m"><path d="M0 0h3v3z" fill="context-fill"/></marker><path d="M0 0h9v9" fill="red" fill-opacity="0" marker-end="url(#m)"/>)x",
  });
}

TEST(RemoveUselessStrokeAndFill, RemovesShapesThatPaintNothingWhenAsked) {
  const RemoveUselessStrokeAndFill job{.remove_none = true};
  // The bare rect stays because its default fill is black.
  expect_rewrites(job, {{R"(<path fill="none"/><path fill-opacity="0" stroke="none"/><rect/>)", "<rect/>"}});
  expect_unchanged(job, {
      R"(<path fill="none" stroke="red"/><path fill="none"><title>a</title></path>)",
      R"x(<path fill="none" marker-start="url(#m)"/><path fill="none" filter="url(#f)"/>)x",
      R"x(<switch><path fill="none"/></switch><g filter="url(#f)"><path fill="none"/></g>)x",
  });
}
// clang-format on

}  // namespace
}  // namespace zuph::optimiser
