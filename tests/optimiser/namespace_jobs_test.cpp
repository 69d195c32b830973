/*
 * Checks four jobs that take namespace declarations, or the names that use them, out of a
 * document. Names are matched by the URI in scope and not by their prefix. The tables pair
 * removals with cases where something that remains still needs the declaration. The XLink cases go
 * through without_xlink, whose root binds the prefix `x` and whose result shows whether that
 * binding survived.
 */
#include "optimiser/job_testing.hpp"
#include "optimiser/jobs/remove_editors_ns_data.hpp"
#include "optimiser/jobs/remove_unused_ns.hpp"
#include "optimiser/jobs/remove_xlink.hpp"
#include "optimiser/jobs/remove_xmlns.hpp"

namespace zuph::optimiser {
namespace {

TEST(RemoveXMLNS, KeepsADeclarationThatLeavesAnotherNamespace) {
  expect_rewrites(RemoveXMLNS{}, {{R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:a="u"/>)",
                                   R"(<svg xmlns:a="u"/>)"}});
  // Without its own declaration the inner `svg` would fall into its parent's namespace `u`.
  expect_unchanged(RemoveXMLNS{},
                   {R"(<svg><p xmlns="u"><svg xmlns="http://www.w3.org/2000/svg"/></p></svg>)"});
}

TEST(RemoveEditorsNSData, RemovesElementsAttributesAndDeclarations) {
  expect_rewrites(RemoveEditorsNSData{},
                  {{R"(<g xmlns:s="http://www.serif.com/" s:id="a" id="b"><s:c><g/></s:c></g>)",
                    R"(<g id="b"/>)"}});
  // The URI is compared with its case. An editor element stays when it holds a path that a `use`
  // still needs.
  expect_unchanged(
      RemoveEditorsNSData{},
      {
          R"(<g xmlns:s="http://www.Serif.com/" s:id="a"/>)",
          R"(<s:a xmlns:s="http://www.serif.com/"><path id="b"/></s:a><use href="#b"/>)",
      });
  RemoveEditorsNSData options;
  options.additional_namespaces.emplace().insert("u");
  expect_rewrites(options, {{R"(<g xmlns:a="u" a:b="c"><d xmlns="u"/></g>)", "<g/>"}});
}

TEST(RemoveUnusedNS, CountsUsesByUri) {
  // `c:e` uses the URI `v`, which keeps both `b` and `c`. `d` is unused too, but it is not
  // declared on the root and stays.
  expect_rewrites(RemoveUnusedNS{},
                  {{R"(<svg xmlns:a="u" xmlns:b="v" xmlns:c="v"><g xmlns:d="w" c:e="f"/></svg>)",
                    R"(<svg xmlns:b="v" xmlns:c="v"><g xmlns:d="w" c:e="f"/></svg>)"}});
  // A prefix inside the value of `attributeName` counts as a use.
  expect_unchanged(RemoveUnusedNS{}, {R"(<svg xmlns:a="u"><set attributeName="a:b"/></svg>)"});
}

/// The content of the root after the job, behind a `+` if the root still declares XLink.
std::string without_xlink(std::string_view content, RemoveXlink options = {}) {
  const std::string declaring = R"(<svg xmlns:x="http://www.w3.org/1999/xlink">)";
  std::string output = output_of(options, declaring + std::string(content) + "</svg>");
  // Content must remain in the root: without a closing tag rfind gives npos, and erase then throws
  // std::out_of_range.
  output.erase(output.rfind("</svg>"));
  return output.starts_with(declaring) ? "+" + output.substr(declaring.size())
                                       : output.substr(output.find('>') + 1);
}

TEST(RemoveXlink, ConvertsAttributesAndDropsTheUnusedDeclaration) {
  // A leading `+` goes with rows where an XLink attribute had to stay. The `set` in the `tref` row
  // keeps `x:href` because it animates the attribute that its target keeps. Where `x` is bound
  // again to `u`, `x:a` is no XLink name, so the root's declaration goes.
  const Rewrite rows[] = {
      {R"(<a x:href="a" x:show="new" x:type="simple" x:title="b"><g/></a>)",
       R"(<a target="_blank" href="a"><title>b</title><g/></a>)"},
      {R"(<use x:href="#a"><set attributeName="x:href"/></use>)",
       R"(<use href="#a"><set attributeName="href"/></use>)"},
      {R"(<g xmlns:x="u" x:a="b"/>)", R"(<g xmlns:x="u" x:a="b"/>)"},
      {R"(<a x:show="replace"/>)", R"(+<a x:show="replace"/>)"},
      {R"(<use href="#a" x:href="#b"/>)", R"(+<use href="#a" x:href="#b"/>)"},
      {R"(<tref id="a" x:href="#b"/><set href="#a" attributeName="x:href"/>)",
       R"(+<tref id="a" x:href="#b"/><set href="#a" attributeName="x:href"/>)"},
      // A title would be part of the sheet.
      {R"(<style xmlns="http://www.w3.org/1999/xhtml" x:title="b">a{}</style>)",
       R"(+<style xmlns="http://www.w3.org/1999/xhtml" x:title="b">a{}</style>)"},
  };
  for (const auto& [input, expected] : rows) EXPECT_EQ(without_xlink(input), expected);
  // The same kind of `tref` is converted once the option is set.
  EXPECT_EQ(without_xlink(R"(<tref x:href="#a"/>)", {true}), R"(<tref href="#a"/>)");
}

}  // namespace
}  // namespace zuph::optimiser
