/*
 * Runs jobs that delete or empty elements on small SVG texts and compares the output with what a
 * stylesheet would still see. An element that a selector may count stays, an emptied one that
 * `:empty` may test gets a space, and a linked sheet stays inside whatever holds it. Where input
 * and expected output are the same string, the job must change nothing. A few rows show jobs going
 * ahead, so a guard that blocks too much fails as surely as one that blocks too little.
 */
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "optimiser/job_testing.hpp"
#include "optimiser/jobs/inline_styles.hpp"
#include "optimiser/jobs/merge_styles.hpp"
#include "optimiser/jobs/minify_styles.hpp"
#include "optimiser/jobs/remove_desc.hpp"
#include "optimiser/jobs/remove_elements_by_attr.hpp"
#include "optimiser/jobs/remove_metadata.hpp"
#include "optimiser/jobs/remove_raster_images.hpp"
#include "optimiser/jobs/remove_scripts.hpp"
#include "optimiser/jobs/remove_title.hpp"
#include "optimiser/jobs/remove_unknowns_and_defaults.hpp"
#include "optimiser/jobs/remove_useless_defs.hpp"

// What every job that removes elements leaves in place, whatever it was asked to remove.

namespace zuph::optimiser {
namespace {

// These have static storage, so they outlive each test, whatever `job_of` keeps of the job it is
// given.
const RemoveUselessDefs kUselessDefs;
const RemoveMetadata kMetadata;
const RemoveTitle kTitle;
const RemoveDesc kDesc;
// Paired with `A cat` below, while `kDesc` gets `Created with A`: a row tests the guard only if
// the job would otherwise take that text.
const RemoveDesc kAnyDesc{true};
const RemoveRasterImages kRasterImages;
// The first list holds the id of the `<g id="a"/>` that its row puts between two rects.
const RemoveElementsByAttr kListed{{"a"}, {}};
const RemoveUnknownsAndDefaults kUnknowns;

// A job and the markup that must come out as it went in, so no expected text is stored.
struct Case {
  std::function<JobResult(ast::Context&)> job;
  std::string_view content;
};

TEST(RemovingElements, LeavesThoseThatASelectorCountsWhateverElseStyles) {
  // Each row puts a removable element where a sibling or child-position selector sees it. With
  // `rect+rect`, the title in `<rect/><title>t</title><rect/>` keeps the rects apart; without it
  // the second would turn green. With `defs+rect` it is the other way round: taking the defs would
  // end the match.
  const Case cases[] = {
      {job_of(kUselessDefs), "<style>defs+rect{fill:green}</style><defs/><rect/>"},
      {job_of(kMetadata), "<style>metadata+rect{fill:green}</style><metadata/><rect/>"},
      {job_of(kDesc),
       "<style>rect:last-child{fill:green}</style><rect/><desc>Created with A</desc>"},
      {job_of(kAnyDesc), "<style>rect+rect{fill:green}</style><rect/><desc>A cat</desc><rect/>"},
      {job_of(kTitle), "<style>rect+rect{fill:green}</style><rect/><title>t</title><rect/>"},
      {job_of(kRasterImages),
       R"(<style>rect+rect{fill:green}</style><rect/><image href="a.png"/><rect/>)"},
      {job_of(kListed), R"(<style>rect+rect{fill:green}</style><rect/><g id="a"/><rect/>)"},
      {job_of(kUnknowns), "<style>rect~rect{fill:green}</style><rect/><random/><rect/>"},
  };
  // CSS that zuph cannot see counts nothing for it, and hides nothing of what it has read.
  const std::pair<std::string_view, std::string_view> out_of_sight[] = {
      {"", ""},
      {"<style>@import url(x.css);</style>", ""},
      {"<style>{{</style>", ""},
      {R"(<h:link xmlns:h="http://www.w3.org/1999/xhtml" rel="stylesheet" href="x.css"/>)", ""},
      {R"(<h:style xmlns:h="http://www.w3.org/1999/xhtml">a{}</h:style>)", ""},
      {R"(<?xml-stylesheet href="x.css"?><svg xmlns="http://www.w3.org/2000/svg">)", "</svg>"},
  };
  // The empty first pair is the plain case. The last pair opens its own root after the
  // instruction, hence the `</svg>` in its second half.
  for (const auto& [before, after] : out_of_sight) {
    for (const Case& row : cases) {
      const std::string input = std::string(before) + std::string(row.content) + std::string(after);
      expect_rewrite(row.job, {input, input});
    }
  }
}

// A sheet held as its text counts what its tokens can: one that does not parse, or XHTML's.
TEST(RemovingElements, LeavesThoseThatASheetHeldAsItsTextCounts) {
  // Gives the same rules twice, once made unparsable by the stray braces and once in an XHTML
  // `style`. The strings own their text, since they are joined here.
  const auto held_forms = [](std::string_view rules) {
    return std::array{
        "<style>" + std::string(rules) + "}}{{</style>",
        "<h:style xmlns:h=\"http://www.w3.org/1999/xhtml\">" + std::string(rules) + "</h:style>",
    };
  };
  for (const auto& [job, content] : {
           Case{job_of(kUselessDefs), "<defs/><rect/>"},
           Case{job_of(kDesc), "<rect/><desc>Created with A</desc>"},
           Case{job_of(kRasterImages), R"(<rect/><image href="a.png"/><rect/>)"},
       }) {
    // A selector need not match the markup it is run with: `image~rect` holds the defs too.
    // Escapes are read as CSS reads them, so `\69` is `i` and `:nth-ch\69ld(2)` is
    // `:nth-child(2)`; letter case and a comment before the `+` make no difference either.
    for (const std::string_view selector :
         {"defs+rect", "image~rect", "rect:last-child", "rect:FIRST-CHILD", ":only-child",
          ":first-of-type", "rect:last-of-type", ":only-of-type", ":nth-child(2)",
          ":nth-last-child(2)", ":nth-of-type(2)", ":nth-last-of-type(2)", ":nth-ch\\69ld(2)",
          "svg:has(defs)", ":empty", ":\\65mpty", "defs/**/+rect"}) {
      for (const std::string& sheet : held_forms(std::string(selector) + "{fill:green}")) {
        const std::string input = sheet + std::string(content);
        expect_rewrite(job, {input, input});
      }
    }
  }
  // What counts nothing lets them go.
  for (const std::string_view rules :
       {"defs>rect{fill:green}", R"(rect{content:"+ :first-child"})", "/* defs+rect */",
        ".a\\2b b{fill:green}", "rect::first-letter{fill:green}"}) {
    // These only look like counting: `+ :first-child` stands in a string, `defs+rect` in a
    // comment, `\2b` is a plus sign within a class name, and `::first-letter` is a pseudo-element.
    // `defs>rect` looks at a parent, not at siblings.
    for (const std::string& sheet : held_forms(rules)) {
      expect_rewrite(job_of(kUselessDefs), {sheet + "<defs/><rect/>", sheet + "<rect/>"});
    }
  }
}

// An element that `:empty` may test keeps something that it sees in place of what a job takes,
// a space, which draws nothing; one that held nothing that it sees stays as it was.
TEST(EmptyingElements, LeavesASpaceWhereEmptyMayTell) {
  constexpr std::string_view kXhtml = R"(xmlns:h="http://www.w3.org/1999/xhtml")";
  const std::string scripts =
      std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" ") + std::string(kXhtml) + ">";
  // A script with text keeps a space, so `script:empty` still fails on it. The one with just a
  // comment was `:empty` already and ends as `<script/>`. In the last row `:empty` is tied to
  // `rect`, so the script may become truly empty.
  expect_rewrites(
      RemoveScripts{},
      {
          {scripts + "<style>script:empty+rect{fill:red}</style><script>go()</script><script/>"
                     "<script><!--c--></script><h:script>go()</h:script><rect/></svg>",
           scripts + "<style>script:empty+rect{fill:red}</style><script> </script><script/>"
                     "<script/><h:script> </h:script><rect/></svg>"},
          {"<style>script:\\65mpty+rect{fill:red}}}{{</style><script>go()</script><rect/>",
           "<style>script:\\65mpty+rect{fill:red}}}{{</style><script> </script><rect/>"},
          {"<style>rect:empty+rect{fill:red}</style><script>go()</script><rect/>",
           "<style>rect:empty+rect{fill:red}</style><script/><rect/>"},
      });
  // The second sheet moves into the first and leaves a space behind; the empty third and the blank
  // fourth stay as they were.
  expect_rewrites(
      MergeStyles{},
      {
          {"<style>style:empty+rect{fill:red}</style><style>a{fill:blue}</style><style/>"
           "<style> </style><rect/>",
           "<style>style:empty+rect{fill:red}a{fill:#00f}</style><style> </style><style/>"
           "<style> </style><rect/>"},
      });
  for (const RemoveUnused usage : {RemoveUnused::False, RemoveUnused::True}) {
    // `a{}` minifies to nothing, yet its `style` must go on matching `:not(:empty)`, or the rect
    // after it would lose its red.
    expect_rewrites(MinifyStyles{usage},
                    {
                        {"<style>:not(:empty)+rect{fill:red}</style><style>a{}</style><rect/>",
                         "<style>:not(:empty)+rect{fill:red}</style><style> </style><rect/>"},
                    });
  }
  // Inlining `.a` uses up the second sheet, whose element still has to fail `style:empty`.
  expect_rewrites(
      InlineStyles{},
      {
          {R"(<style>style:empty+rect{fill:red}</style><style>.a{fill:blue}</style><g class="a"/>)",
           R"(<style>style:empty+rect{fill:red}</style><style> </style><g style="fill:#00f"/>)"},
      });
}

TEST(RemovingElements, LeavesALinkedSheetWhereverItStands) {
  constexpr std::string_view kLink =
      R"(<h:link xmlns:h="http://www.w3.org/1999/xhtml" rel="stylesheet" href="data:text/css,rect%7Bfill:green%7D"/>)";
  const std::string link(kLink);
  // Without a prefix, its name and namespace are all that set it apart from the unknown elements
  // that `kUnknowns` takes.
  const std::string bare_link =
      R"(<link xmlns="http://www.w3.org/1999/xhtml" rel="stylesheet" href="a.css"/>)";
  // Taking the container would take the sheet inside it, and with that the styling of elements
  // elsewhere in the document.
  expect_unchanged(kUselessDefs, {"<defs>" + link + "</defs><rect/>", "<mask>" + link + "</mask>"});
  expect_unchanged(kMetadata, {"<metadata>" + link + "</metadata>"});
  expect_unchanged(kTitle, {"<title>" + link + "</title>"});
  expect_unchanged(kAnyDesc, {"<desc>" + link + "</desc>"});
  expect_unchanged(kUnknowns, {bare_link + "<rect/>", "<g><random>" + link + "</random></g>"});
}

TEST(MergeStyles, EmptiesWhatASelectorCountsUnderCssOutOfSight) {
  // The rules move although a sheet is out of sight, but the emptied `<style/>` has to stay: `g`
  // is the third child with it and would be the second without it.
  expect_rewrites(MergeStyles{},
                  {{R"(<?xml-stylesheet href="x.css"?><svg xmlns="http://www.w3.org/2000/svg">)"
                    "<style>g:nth-child(3){fill:red}</style><style>a{fill:tan}</style><g/></svg>",
                    R"(<?xml-stylesheet href="x.css"?><svg xmlns="http://www.w3.org/2000/svg">)"
                    "<style>g:nth-child(3){fill:red}a{fill:tan}</style><style/><g/></svg>"}});
}

}  // namespace
}  // namespace zuph::optimiser
