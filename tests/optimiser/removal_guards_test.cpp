#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "optimiser/job_testing.hpp"
#include "optimiser/jobs/merge_styles.hpp"
#include "optimiser/jobs/remove_desc.hpp"
#include "optimiser/jobs/remove_elements_by_attr.hpp"
#include "optimiser/jobs/remove_metadata.hpp"
#include "optimiser/jobs/remove_raster_images.hpp"
#include "optimiser/jobs/remove_title.hpp"
#include "optimiser/jobs/remove_unknowns_and_defaults.hpp"
#include "optimiser/jobs/remove_useless_defs.hpp"

// What every job that removes elements leaves in place, whatever it was asked to remove.

namespace zuph::optimiser {
namespace {

const RemoveUselessDefs kUselessDefs;
const RemoveMetadata kMetadata;
const RemoveTitle kTitle;
const RemoveDesc kDesc;
const RemoveDesc kAnyDesc{true};
const RemoveRasterImages kRasterImages;
const RemoveElementsByAttr kListed{{"a"}, {}};
const RemoveUnknownsAndDefaults kUnknowns;

struct Case {
  std::function<JobResult(ast::Context&)> job;
  std::string_view content;
};

TEST(RemovingElements, LeavesThoseThatASelectorCountsWhateverElseStyles) {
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
  for (const auto& [before, after] : out_of_sight) {
    for (const Case& row : cases) {
      const std::string input = std::string(before) + std::string(row.content) + std::string(after);
      expect_rewrite(row.job, {input, input});
    }
  }
}

TEST(RemovingElements, LeavesALinkedSheetWhereverItStands) {
  constexpr std::string_view kLink =
      R"(<h:link xmlns:h="http://www.w3.org/1999/xhtml" rel="stylesheet" href="data:text/css,rect%7Bfill:green%7D"/>)";
  const std::string link(kLink);
  const std::string bare_link =
      R"(<link xmlns="http://www.w3.org/1999/xhtml" rel="stylesheet" href="a.css"/>)";
  expect_unchanged(kUselessDefs, {"<defs>" + link + "</defs><rect/>", "<mask>" + link + "</mask>"});
  expect_unchanged(kMetadata, {"<metadata>" + link + "</metadata>"});
  expect_unchanged(kTitle, {"<title>" + link + "</title>"});
  expect_unchanged(kAnyDesc, {"<desc>" + link + "</desc>"});
  expect_unchanged(kUnknowns, {bare_link + "<rect/>", "<g><random>" + link + "</random></g>"});
}

TEST(MergeStyles, EmptiesWhatASelectorCountsUnderCssOutOfSight) {
  expect_rewrites(MergeStyles{},
                  {{R"(<?xml-stylesheet href="x.css"?><svg xmlns="http://www.w3.org/2000/svg">)"
                    "<style>g:nth-child(3){fill:red}</style><style>a{fill:tan}</style><g/></svg>",
                    R"(<?xml-stylesheet href="x.css"?><svg xmlns="http://www.w3.org/2000/svg">)"
                    "<style>g:nth-child(3){fill:red}a{fill:tan}</style><style/><g/></svg>"}});
}

}  // namespace
}  // namespace zuph::optimiser
