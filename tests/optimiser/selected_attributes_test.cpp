/*
 * Checks how far attribute selectors restrict the jobs. The first test runs one job at a time and
 * expects an attribute that a selector names to be neither removed, added nor renamed. The second
 * runs whole sets of jobs through `optimise` and expects a value to keep its spelling as long as a
 * rule in the output may test it, and to be shortened once no such rule is left. Its output is
 * then read and written again, which must change nothing.
 */
#include <string>
#include <string_view>

#include "optimiser/job_testing.hpp"
#include "optimiser/jobs.hpp"
#include "optimiser/jobs/apply_transforms.hpp"
#include "optimiser/jobs/cleanup_enable_background.hpp"
#include "optimiser/jobs/collapse_groups.hpp"
#include "optimiser/jobs/convert_ellipse_to_circle.hpp"
#include "optimiser/jobs/convert_shape_to_path.hpp"
#include "optimiser/jobs/convert_style_to_attrs.hpp"
#include "optimiser/jobs/inline_styles.hpp"
#include "optimiser/jobs/move_group_attrs_to_elems.hpp"
#include "optimiser/jobs/remove_dimensions.hpp"
#include "optimiser/jobs/remove_empty_attrs.hpp"
#include "optimiser/jobs/remove_non_inheritable_group_attrs.hpp"
#include "optimiser/jobs/remove_style_element.hpp"
#include "optimiser/jobs/remove_unknowns_and_defaults.hpp"
#include "optimiser/jobs/remove_view_box.hpp"
#include "optimiser/jobs/remove_xlink.hpp"

namespace zuph::optimiser {
namespace {

// An attribute that a selector names, inside `:not()` too, tells elements apart whatever it says:
// no job takes it away, gives it where it was missing or renames it.

template <class Record>
JobResult run_plain(ast::Context& context) {
  // Runs a job with its default options. Each instantiation is a plain function, so a row can hold
  // its address whatever the type of the job.
  return run(Record{}, context);
}

// An empty `expected` means that the input must come back unchanged; the loop below fills it in.
struct Row {
  JobResult (*job)(ast::Context&);
  Rewrite rewrite;
};

// clang-format off
TEST(SelectedAttributes, NoJobRemovesAddsOrRenamesOne) {
  // The tag is left open so that the texts below can add a `viewBox` or close it at once.
  constexpr std::string_view kSized = R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9")";
  // Width and height agree with the `viewBox`, so the job would drop them and `svg[width]` would
  // stop matching.
  const std::string fits = std::string(kSized) + R"( viewBox="0 0 9 9"><style>svg[width] rect{fill:red}</style></svg>)";
  // Here the job would have to write a `viewBox` of `0 0 9 9` in place of the sizes, which would
  // end the match of `:not([viewBox])`.
  const std::string boxless = std::string(kSized) + R"(><style>svg:not([viewBox]) rect{fill:red}</style></svg>)";
  // The reverse case: removing the `viewBox` would make the rule start to match.
  const std::string boxed = std::string(kSized) + R"( viewBox="0 0 9 9"><style>svg:not([viewBox]) rect{fill:red}</style></svg>)";
  // Binds `x` to the XLink namespace, so `[x|title]` names `xlink:title` although the prefixes
  // differ.
  constexpr std::string_view kXLink = "@namespace x url(http://www.w3.org/1999/xlink);";
  const std::string title = std::string("<style>") + std::string(kXLink) + R"([x|title]{fill:red}</style><a xlink:title="t"/>)";
  const std::string href = std::string("<style>") + std::string(kXLink) + R"([x|href]{fill:red}</style><use xlink:href="#a"/>)";
  // The sheet parses, so it is known to name `x` and nothing else, and the sizes may go.
  const std::string other = std::string(kSized) + R"(><style>svg[x] rect{fill:red}</style></svg>)";
  const std::string role = std::string("<style>") + std::string(kXLink) + R"([x|role]{fill:red}</style><a xlink:role="r"/>)";
  const std::string imported = std::string(kSized) + R"(><style>@import url(x.css);</style></svg>)";
  // The same selector as in `other`, but the missing `}` leaves the sheet held as text. Its `[`
  // then has to stand for any attribute.
  const std::string held = std::string(kSized) + R"(><style>svg[x] rect{fill:red</style></svg>)";
  // Besides removals, the rows cover what a job would add. `RemoveXlink` turns `xlink:show="new"`
  // into `target="_blank"`, which `a:not([target])` would notice, `ConvertEllipseToCircle` would
  // write an `r`, and `CollapseGroups` would hand the group's `fill` to the rect. The last rows
  // change the selector to another attribute, or put the CSS out of sight, and the same jobs go
  // ahead.
  const Row rows[] = {
      {run_plain<RemoveDimensions>, {fits, fits}},
      {run_plain<RemoveDimensions>, {boxless, boxless}},
      {run_plain<RemoveViewBox>, {boxed, boxed}},
      {run_plain<CleanupEnableBackground>, {R"(<style>g[enable-background] rect{fill:red}</style><g enable-background="new"/>)", {}}},
      {run_plain<RemoveNonInheritableGroupAttrs>, {R"(<style>g[vector-effect] rect{fill:red}</style><g vector-effect="non-scaling-stroke"/>)", {}}},
      {run_plain<ApplyTransforms>, {R"t(<style>path:not([stroke-width]){stroke:blue}</style><path stroke="red" transform="scale(2)" d="M0 0h9v9z"/>)t", {}}},
      {run_plain<RemoveXlink>, {R"(<style>a:not([target]){fill:red}</style><a xlink:show="new"/>)", {}}},
      {run_plain<RemoveXlink>, {title, title}},
      {run_plain<RemoveXlink>, {href, href}},
      {run_plain<RemoveXlink>, {role, role}},
      {run_plain<RemoveUnknownsAndDefaults>, {R"(<style>[fill-opacity]{fill:red}</style><rect fill-opacity="1"/>)", {}}},
      {run_plain<RemoveEmptyAttrs>, {R"(<style>[fill=""]{stroke:red}</style><rect fill=""/>)", {}}},
      {run_plain<ConvertShapeToPath>, {R"(<style>:not([x]){fill:red}</style><rect x="0" width="9" height="9"/>)", {}}},
      {run_plain<ConvertEllipseToCircle>, {R"(<style>:not([r]){fill:red}</style><ellipse rx="5" ry="5"/>)", {}}},
      {run_plain<CollapseGroups>, {R"(<style>rect:not([fill]){fill:red}</style><g fill="green"><rect width="9" height="9"/></g>)", {}}},
      {run_plain<MoveGroupAttrsToElems>, {R"t(<style>rect:not([transform]){fill:red}</style><g transform="translate(1)"><rect width="9" height="9"/><rect width="9" height="9"/></g>)t", {}}},
      {run_plain<ConvertStyleToAttrs>, {R"(<style>rect:not([fill]){stroke:red}</style><rect style="fill:green"/>)", {}}},
      // CSS out of sight tests `id` and `class`, and a held text with a `[` any attribute.
      {run_plain<RemoveEmptyAttrs>, {R"(<?xml-stylesheet href="x.css"?><svg xmlns="http://www.w3.org/2000/svg"><rect class=""/></svg>)", {}}},
      {run_plain<RemoveDimensions>, {held, held}},
      {run_plain<RemoveXlink>, {R"(<style>a[x]{fill:red</style><a xlink:show="new"/>)", {}}},
      // Another attribute named is no reason to stop, nor is CSS out of sight.
      {run_plain<RemoveDimensions>, {other, R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9"><style>svg[x] rect{fill:red}</style></svg>)"}},
      {run_plain<RemoveDimensions>, {imported, R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9"><style>@import "x.css";</style></svg>)"}},
      {run_plain<RemoveXlink>, {R"(<style>@import url(x.css);</style><a xlink:show="new"/>)",
                                R"(<svg xmlns="http://www.w3.org/2000/svg"><style>@import "x.css";</style><a target="_blank"/></svg>)"}},
      {run_plain<CleanupEnableBackground>, {R"(<link xmlns="http://www.w3.org/1999/xhtml" rel="stylesheet" href="x.css"/><g enable-background="new"/>)",
                                            R"(<svg xmlns="http://www.w3.org/2000/svg"><link xmlns="http://www.w3.org/1999/xhtml" rel="stylesheet" href="x.css"/><g/></svg>)"}},
      {run_plain<RemoveXlink>, {R"(<style>a:not([id]){fill:red}</style><a xlink:show="new"/>)",
                                R"(<svg xmlns="http://www.w3.org/2000/svg"><style>a:not([id]){fill:red}</style><a target="_blank"/></svg>)"}},
  };
  for (const auto& [job, rewrite] : rows) {
    // The lambda wraps the bare function pointer, and an empty `expected` is replaced by the input
    // before the comparison.
    expect_rewrite([job](ast::Context& context) { return job(context); }, {rewrite.input, rewrite.expected.empty() ? rewrite.input : rewrite.expected});
  }
}

// A value is held as written while a rule that the output keeps may test its attribute, and no
// longer: the output, read again, is written as it is.
TEST(SelectedAttributes, AValueIsHeldWhileAKeptRuleTestsIt) {
  // Builds a `Jobs` with one job in the slot found by its type; the other slots stay as a default
  // `Jobs` leaves them.
  const auto only = [](auto record) {
    Jobs jobs;
    jobs.slot<decltype(record)>() = record;
    return jobs;
  };
  const Jobs preset = Jobs::from_extends(Extends::Default);
  constexpr std::string_view kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg">)";
  constexpr std::string_view kSquare = R"(<rect width="9" height="9" )";
  struct Case {
    // A reference, so the sets of jobs have to be declared before `cases` and outlive it.
    const Jobs& jobs;
    std::string input;
    std::string expected;
  };
  // Two ways for a rule to leave the output, by dropping its sheet or by moving it into `style`.
  // After either, nothing tests `fill` and `#ff0000` may become `red`.
  const Jobs removing = only(RemoveStyleElement{});
  const Jobs inlining = only(InlineStyles{});
  // `kept` has a long colour and a transform that does nothing. It comes out as `written` when no
  // rule may test those attributes, and as it stands when one may.
  const std::string kept = std::string(kSquare) + R"t(fill="#ff0000" transform="translate(0 0)"/>)t";
  const std::string written = std::string(kSquare) + R"(fill="red"/>)";
  // In the first row the rule matches one rect and is inlined, so the colour is shortened. In the
  // row with two rects of the same fill the rule matches both and stays in its sheet, and both
  // keep `#ff0000`. The held texts differ by a `[`: `g{}` lets the values change, `g[x]{}` does
  // not.
  const Case cases[] = {
      {preset, std::string(R"(<style>[fill="#ff0000"]{stroke:blue}</style>)") + std::string(kSquare) + R"(fill="#ff0000"/>)" + std::string(kSquare) + R"(fill="black"/>)",
       R"(<path fill="red" style="stroke:#00f" d="M0 0h9v9H0Z"/><path fill="#000" d="M0 0h9v9H0Z"/>)"},
      {preset, std::string(R"(<style>#a[stroke-width="2.0"]{fill:red}</style>)") + std::string(kSquare) + R"(id="a" stroke="blue" stroke-width="2.0"/>)",
       R"(<rect width="9" height="9" stroke="#00f" stroke-width="2" style="fill:red"/>)"},
      {inlining, std::string(R"(<style>[fill="#ff0000"]{stroke:blue}</style><rect fill="#ff0000"/>)"), R"(<rect fill="red" style="stroke:#00f"/>)"},
      {removing, std::string(R"(<style>[fill="#ff0000"]{stroke:blue}</style><rect fill="#ff0000"/>)"), R"(<rect fill="red"/>)"},
      // A rule that stays keeps the values that it may test.
      {preset, std::string(R"(<style>[fill="#ff0000"]{stroke:blue}</style><rect fill="#ff0000"/><rect fill="#ff0000"/>)"),
       R"(<style>[fill="#ff0000"]{stroke:#00f}</style><rect fill="#ff0000"/><rect fill="#ff0000"/>)"},
      // CSS out of sight tests no attribute but `id` and `class`, and a held text with a `[` any.
      {preset, std::string(R"(<style>@import url(x.css);</style>)") + kept, std::string(R"(<style>@import "x.css";</style>)") + written},
      {preset, std::string(R"(<style>@import url(x.css);</style><style>rect{opacity:.5}</style>)") + kept,
       std::string(R"(<style>@import "x.css";</style><style>rect{opacity:.5}</style>)") + written},
      {preset, R"(<style xmlns="http://www.w3.org/1999/xhtml">g{}</style>)" + kept, R"(<style xmlns="http://www.w3.org/1999/xhtml">g{}</style>)" + written},
      {preset, R"(<style>rect{fill:red} @a {</style>)" + kept, R"(<style>rect{fill:red} @a {</style>)" + written},
      {preset, R"(<style xmlns="http://www.w3.org/1999/xhtml">g[x]{}</style>)" + kept, R"(<style xmlns="http://www.w3.org/1999/xhtml">g[x]{}</style>)" + kept},
      {preset, R"(<style>rect[x]{fill:red} @a {</style>)" + kept, R"(<style>rect[x]{fill:red} @a {</style>)" + kept},
  };
  for (const auto& [jobs, input, expected] : cases) {
    const auto output = optimise(std::string(kSvg) + input + "</svg>", jobs);
    // Stops before the output is dereferenced, which would be undefined if `optimise` gave none.
    ASSERT_TRUE(output.has_value()) << input;
    EXPECT_EQ(*output, std::string(kSvg) + expected + "</svg>") << input;
    // No job is set this time, so a difference here comes from reading and writing alone, such as
    // a value still held in the first run after its rule had gone.
    const auto again = optimise(*output, Jobs());
    ASSERT_TRUE(again.has_value()) << *output;
    EXPECT_EQ(*again, *output) << input;
  }
}
// clang-format on

}  // namespace
}  // namespace zuph::optimiser
