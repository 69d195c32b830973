/*
 * Checks the three jobs that rewrite style sheets: moving rules into `style` attributes, joining
 * sheets, and dropping rules without effect. The recurring concern is the cascade, as a
 * declaration in a `style` attribute outranks normal ones in a sheet, and a sheet that moves
 * changes which of two equal rules wins. The last test runs inlining at a size where matching each
 * rule against each element would be slow.
 */
#include <string>

#include "optimiser/job_testing.hpp"
#include "optimiser/jobs/inline_styles.hpp"
#include "optimiser/jobs/merge_styles.hpp"
#include "optimiser/jobs/minify_styles.hpp"

namespace zuph::optimiser {
namespace {

// clang-format off
TEST(InlineStyles, MovesRulesInTheOrderOfTheCascade) {
  // `#x` outranks `.a` although it comes first, so red wins over tan. In the first row the `fill`
  // attribute goes because the new style overrides it. An `!important` declaration is put after
  // the existing style instead of replacing it. From `.a,.b` just the selector that was used up
  // disappears.
  expect_rewrites(InlineStyles{}, {
      {R"(<style>.a{fill:red}</style><rect class="a b" fill="tan"/>)", R"(<rect class="b" style="fill:red"/>)"},
      {R"(<style>#x{fill:red}.a{fill:tan}</style><rect id="x" class="a"/>)", R"(<rect style="fill:red"/>)"},
      {R"(<style>.a{fill:red;stroke:red!important}</style><g style="fill:tan;stroke:tan" class="a"/>)",
       R"(<g style="fill:tan;stroke:tan;stroke:red!important"/>)"},
      {R"(<style>.a,.b{fill:red}</style><g class="a"/>)", R"(<style>.b{fill:red}</style><g style="fill:red"/>)"},
      {R"(<style>.a{}</style><g class="a"/>)", "<g/>"},
      {R"(<style type="text/xsl">x</style><style>g{fill:red}</style><g/>)", R"(<style type="text/xsl">x</style><g style="fill:red"/>)"},
  });
}

TEST(InlineStyles, KeepsWhatIsStillNeeded) {
  // An inlined rule normally takes its class or id with it, unless something else still uses the
  // name: a `:hover` rule, a `use`, or a script handler that may look at it. The `fill` attribute
  // stays for `[fill]` although the style overrides it.
  expect_rewrites(InlineStyles{}, {
      {R"(<style>.k{fill:red}.k:hover{stroke:red}</style><g class="k"/>)", R"(<style>.k:hover{stroke:red}</style><g class="k" style="fill:red"/>)"},
      {R"(<style>#x{fill:red}</style><g id="x"/><use href="#x"/>)", R"(<g id="x" style="fill:red"/><use href="#x"/>)"},
      {R"(<style>.a{fill:red}</style><g class="a" onclick="f"/>)", R"(<g class="a" onclick="f" style="fill:red"/>)"},
      {R"(<style>g{fill:red}[fill]+a{stroke:red}</style><g fill="tan"/>)", R"(<style>[fill]+a{stroke:red}</style><g fill="tan" style="fill:red"/>)"},
      {R"x(<style>rect{width:9px;fill:var(--a)}</style><rect width="5" fill="red"/>)x",
       R"x(<rect width="5" fill="red" style="width:9px;fill:var(--a)"/>)x"},
      {R"(<style>.a{marker:url(#m)}.b{fill:red}</style><path class="a b"/>)",
       R"(<style>.a{marker:url(#m)}</style><path class="a" style="fill:red"/>)"},
  });
}

TEST(InlineStyles, LeavesRulesThatWouldChangeTheirRank) {
  // In the first row `.m` matches two elements and stays; inlining `.k` would lift teal above the
  // gold that wins now. In the second the hold passes along: `.c` stays, its `font` also sets the
  // size, which holds `.b`, and the stroke in `.b` holds `.a`.
  expect_unchanged(InlineStyles{}, {
      R"(<style>.k{fill:teal}.m{fill:gold}</style><g class="k m"/><g class="m"/>)",
      R"(<style>.a{stroke:red}.b{stroke:tan;font-size:9px}.c{font:2px a}</style><g class="a b c"/><g class="c"/>)",
      R"(<style>.a{fill:red}@media print{g{fill:tan}}</style><g class="a"/>)",
      R"(<style>.a{fill:red}</style><style>g{fill:tan!important;{</style><g class="a"/>)",
      R"(<style>.a{fill:red}</style><g class="a" style="fill"/>)",
      R"(<style>.a{fill:red}</style><g class="a"><set attributeName="class" to="b"/></g>)",
      R"(<style>.a{font-size:12}</style><text class="a"/>)",
      // A sheet refuses a bare number in any notation, which a `style` attribute takes.
      R"(<style>.a{font-size:1e1000}</style><text class="a"/>)",
      R"(<style>.a{letter-spacing:-1E1}.b{word-spacing:+.5e1}</style><text class="a b"/>)",
      // Nor a bare number that `var()` gives.
      R"(<style>.a{font-size:var(--v, 30)}.b{letter-spacing:VAR(--w,4)}</style><text class="a b"/>)",
      // resvg reads the `marker` shorthand only in a sheet, and a rule that stays holds back those
      // that it competes with.
      R"(<style>#p{marker:url(#m)}</style><path id="p" d="M0 0h9"/>)",
      R"(<style>.a{fill:red;MARKER:none!important}</style><path class="a"/>)",
      R"(<style>.a{marker:none}.b{marker-end:url(#m)}</style><path class="a b"/>)",
      R"(<style media="print">.a{fill:red}</style><g class="a"/>)",
      R"(<style>@media screen{.a{fill:red}}@-moz-document url-prefix(){.b{stroke:red}}</style><g class="a b"/>)",
      R"(<style>g>.a{fill:red}.b:hover{fill:red}*{stroke:red}RECT{color:red}</style><g class="b"><rect class="a"/></g>)",
      R"(<style>.a{fill:red}.a .b{stroke:red}</style><g class="a"/>)",
      R"(<style>.a{color:red}</style><foreignObject><p xmlns="http://www.w3.org/1999/xhtml" class="a"/></foreignObject>)",
      R"(<foreignObject><style>g{fill:red}</style></foreignObject><g/>)",
  });
}

TEST(InlineStyles, FollowsItsOptions) {
  // With `only_matched_once` off, one rule is copied to both groups. The `@media` block goes once
  // it is used up, but the empty `@layer a.b{}` stays, since naming a layer also fixes its place
  // among layers. The `:hover` rule is inlined because that pseudo-class is listed in the options.
  expect_rewrites(InlineStyles{.only_matched_once = false, .use_mqs = {"media screen", "layer a.b"}, .use_pseudos = {"", ":hover"}}, {
      {R"(<style>.a{fill:red}</style><g class="a"/><g class="a"/>)", R"(<g style="fill:red"/><g style="fill:red"/>)"},
      {R"(<style>@media screen{g{fill:red}}</style><g/>)", R"(<g style="fill:red"/>)"},
      {R"(<style>@layer a.b{g{fill:red}}</style><g/>)", R"(<style>@layer a.b{}</style><g style="fill:red"/>)"},
      {R"(<style>g:hover{fill:red}</style><g/>)", R"(<g style="fill:red"/>)"},
      // Chromium takes no `display` from the root, which resvg and librsvg would take inline.
      {R"(<svg><style>:not([fill]){display:none;stroke:red}</style><rect fill="tan"/></svg>)",
       R"(<svg><style>:not([fill]){display:none;stroke:red}</style><rect fill="tan"/></svg>)"},
  });
}

TEST(MergeStyles, JoinsSheets) {
  // An empty `media` counts as none, while the sheet for print is neither joined nor a barrier
  // where it stands. A sheet of type `text/less` is passed over in the same way. In the last row
  // the emptied `<style/>` stays because `:nth-child(3)` counts it.
  expect_rewrites(MergeStyles{}, {
      {R"(<style/><style media="">a{fill:red}</style><g><style media="print">g{fill:tan}</style></g><style>/**/</style>)",
       R"(<style>a{fill:red}</style><g><style media="print">g{fill:tan}</style></g>)"},
      {R"(<style>a{fill:red}</style><style type="text/less">x</style><style><style>g{fill:tan}</style></style>)",
       R"(<style>a{fill:red}g{fill:tan}</style><style type="text/less">x</style>)"},
      {"<style>g:nth-child(3){fill:red}</style><style>a{fill:tan}</style><g/>",
       "<style>g:nth-child(3){fill:red}a{fill:tan}</style><style/><g/>"},
  });
}

TEST(MergeStyles, DoesNotMergeAcrossASheetThatStays) {
  // Joining moves the later rules up into the first sheet, so a sheet between them that stays
  // would come after rules it used to precede. `@namespace` applies to its whole sheet, so rules
  // joined to it would take on its default namespace.
  expect_unchanged(MergeStyles{}, {
      "<style>a{fill:red}</style><style>a{{</style><style>a{fill:tan}</style>",
      R"(<style>a{fill:red}</style><style media="print">@import "f.css";</style><style>a{fill:tan}</style>)",
      R"(<style>@namespace "urn:a";a{fill:red}</style><style>a{fill:tan}</style>)",
      R"(<style>a{fill:red}</style><style media="1">a{fill:tan}</style>)",
      // Renderers that skip @media rules would drop a sheet for the screen once it is wrapped in one.
      R"(<style>a{fill:red}</style><style media="screen">a{fill:tan}</style>)",
      // resvg reads no sheet of these types, which the others read.
      R"(<style type="">a{fill:red}</style><style>a{fill:tan}</style>)",
      R"(<style>a{fill:red}</style><style type="TEXT/CSS">a{fill:tan}</style>)",
      "<style>a{fill:red}</style><foreignObject><style>a{fill:teal}</style></foreignObject><style>a{fill:tan}</style>",
  });
}

TEST(MinifyStyles, DropsWhatHasNoEffect) {
  // Out of four selectors just `.b` finds an element; `G` does not match `g`, as names in SVG are
  // case-sensitive. In a `style` attribute the earlier of two fills goes because the later one
  // wins.
  expect_rewrites(MinifyStyles{}, {
      {R"(<style>.a,.b,#c,G{fill:red}.a>.c{fill:red}</style><g class="b"/>)", R"(<style>.b{fill:red}</style><g class="b"/>)"},
      {R"(<style>.a{fill:red}</style><g style=";"/><g style="fill:red;fill:tan"/>)", R"(<g/><g style="fill:tan"/>)"},
  });
  // `Force` drops the unused rule even though a script might add the class later; the test below
  // shows the same markup kept without it.
  expect_rewrites(MinifyStyles{RemoveUnused::Force}, {{"<style>.a{fill:red}</style><script/>", "<script/>"}});
}

TEST(MinifyStyles, KeepsSelectorsThatMayMatch) {
  // The class in an unused rule may still turn up through a script or an animation of `class`,
  // whose values `a;b c` include both `a` and `c`. The XHTML paragraph counts as a user of its
  // class and id too.
  expect_unchanged(MinifyStyles{}, {
      "<style>.a:hover,g.a,[fill].a{fill:red}@media print{.a{fill:red}}</style><g/>",
      "<style>.a{fill:red}</style><script/>",
      R"(<style>p,.a,#b{color:red}</style><foreignObject><p xmlns="http://www.w3.org/1999/xhtml" class="a" id="b"/></foreignObject>)",
      R"(<style>.a,.c{fill:red}</style><animate attributeName="class" values="a;b c"/>)",
      R"(<style/><style>.a{</style><g style="fill:red;fill:tan;{"/>)",
      // An empty `style` is no absent one to a selector.
      R"(<style>g:not([style]){fill:red}</style><g style=""/>)",
  });
  // Nothing in the document uses `.a`, yet with `False` the rule stays.
  expect_unchanged(MinifyStyles{RemoveUnused::False}, {"<style>.a{fill:red}</style>"});
}
// clang-format on

TEST(InlineStyles, TakesManyRulesOnManyElementsOrOnOne) {
  // Builds 16000 rules with one class each, and both extremes for them: as many elements with one
  // class apiece, and a single element with every class. No time limit is checked, so slow
  // matching shows as a long run, not as a failure.
  std::string rules;
  std::string elements;
  std::string classes;
  for (int i = 0; i < 16000; ++i) {
    const std::string name = "c" + std::to_string(i);
    rules += "." + name + "{fill:red}";
    elements += "<g class='" + name + "'/>";
    classes += name + " ";
  }
  for (const std::string& body : {elements, "<g class='" + classes + "'/>"}) {
    const std::string output = output_of(InlineStyles{}, "<style>" + rules + "</style>" + body);
    // The rules themselves do not contain the word, so finding none means that no `class`
    // attribute is left and each name was used up.
    EXPECT_EQ(output.find("class"), std::string::npos);
  }
}

}  // namespace
}  // namespace zuph::optimiser
