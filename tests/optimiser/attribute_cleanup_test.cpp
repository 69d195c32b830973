/*
 * Runs the jobs that add, remove or tidy attributes on small SVG texts and compares the text that
 * comes out. The helpers of `job_testing.hpp` do the parsing, running and printing:
 * `expect_rewrites` takes pairs of input and output, and `expect_unchanged` takes inputs that must
 * survive as they are. Options are given by position in the braces of each job, so the order of
 * its fields matters here. Most of the unchanged cases guard a difference in rendering, in meaning
 * or in what a selector matches.
 */
#include "ast/context.hpp"
#include "optimiser/job_testing.hpp"
#include "optimiser/jobs/add_attributes_to_svg_element.hpp"
#include "optimiser/jobs/add_classes_to_svg_element.hpp"
#include "optimiser/jobs/cleanup_attrs.hpp"
#include "optimiser/jobs/remove_attrs.hpp"
#include "optimiser/jobs/remove_deprecated_attrs.hpp"
#include "optimiser/jobs/remove_dimensions.hpp"
#include "optimiser/jobs/remove_empty_attrs.hpp"
#include "optimiser/jobs/remove_view_box.hpp"

namespace zuph::optimiser {
namespace {

TEST(AddAttributesToSVGElement, AddsWhatTheRootLacks) {
  // What the root already has wins: `width` stays 1 and `xmlns:z` stays `v`. `a:b` is listed
  // before the declaration of its prefix and is still accepted, so the list is taken as a whole.
  // Declarations are written ahead of plain attributes, and the nested `<svg>` gets nothing.
  EXPECT_EQ(output_of(
                AddAttributesToSVGElement{
                    {{"width", "2"}, {"a:b", "c"}, {"xmlns:a", "u"}, {"xmlns:z", "w"}}},
                R"(<svg xmlns:z="v" width="1"><svg/></svg>)"),
            R"(<svg xmlns:z="v" xmlns:a="u" width="1" a:b="c"><svg/></svg>)");
  // Names in the namespace that the new `xmlns` makes the default one are written as reading
  // gives them back: without their prefix.
  EXPECT_EQ(
      output_of(
          AddAttributesToSVGElement{{{"xmlns", "http://www.w3.org/2000/svg"}}},
          R"(<svg:svg xmlns:svg="http://www.w3.org/2000/svg"><svg:rect/><svg:g xmlns="urn:x"><svg:a/></svg:g></svg:svg>)"),
      R"(<svg xmlns:svg="http://www.w3.org/2000/svg" xmlns="http://www.w3.org/2000/svg"><rect/><svg:g xmlns="urn:x"><svg:a/></svg:g></svg>)");
  expect_error(AddAttributesToSVGElement{{{"a b", ""}}}, "<svg/>", "Invalid attribute name `a b`");
  // Unlike above, neither the list nor the document declares the prefix `a`.
  expect_error(AddAttributesToSVGElement{{{"a:b", ""}}}, "<svg/>", "Invalid attribute name `a:b`");
}

// An earlier job may have found no script, and the handler is one.
TEST(AddAttributesToSVGElement, LetsLaterJobsSeeTheScriptThatItAdds) {
  const AddAttributesToSVGElement handler{{{"onload", "f()"}}};
  // Makes a job that changes nothing and only checks what the context answers at that point of the
  // run.
  const auto asks = [](bool expected) {
    return [expected](ast::Context& context) -> JobResult {
      EXPECT_EQ(context.uses_scripts(), expected);
      return {};
    };
  };
  EXPECT_EQ(outcome_of(
                [&](ast::Context& context) {
                  const auto before = asks(false);
                  const auto after = asks(true);
                  const auto add = job_of(handler);
                  // All three jobs share one context, and the first has already been told that
                  // there are no scripts. The answer must therefore change between two jobs and
                  // not merely be right on a fresh document. `and_then` stops at the first job
                  // that fails.
                  return run_job(before, context)
                      .and_then([&] { return run_job(add, context); })
                      .and_then([&] { return run_job(after, context); });
                },
                "<svg/>"),
            "<svg onload=\"f()\"/>");
}

TEST(AddClassesToSVGElement, MergesAListAndReplacesByAText) {
  // The list adds to the classes that are there: `c b c` loses its repeat, `b` is present already
  // and `a` goes to the end. The text `z` is ignored when there is a list.
  expect_rewrites(AddClassesToSVGElement{std::vector<std::string>{"a", "b"}, "z"},
                  {
                      {R"(<svg class="c b c"/>)", R"(<svg class="c b a"/>)"},
                      {"<svg><svg/></svg>", R"(<svg class="a b"><svg/></svg>)"},
                  });
  // Without a list the text replaces the old classes, with its spacing reduced to single spaces.
  expect_rewrites(AddClassesToSVGElement{std::nullopt, " a  b"},
                  {{R"(<svg class="c"/>)", R"(<svg class="a b"/>)"}});
}

TEST(RemoveAttrs, MatchesElementNameAndValue) {
  // A pattern is element, attribute and value, and one part alone names the attribute.
  // `*:stroke:none` therefore spares the red stroke of the circle. The dot in `xlink.href` matches
  // the colon, which separates the parts and could not be written here.
  expect_rewrites(
      RemoveAttrs{{"circle:fill", "*:stroke:none", "xlink.href"}},
      {{R"(<circle fill="red" stroke="red"/><use fill="red" stroke="none" xlink:href="#a"/>)",
        R"(<circle stroke="red"/><use fill="red"/>)"}});
  // The second option replaces the colon as separator. The third spares `currentColor` in `fill`,
  // but not in `color`.
  expect_rewrites(
      RemoveAttrs{{"g/*"}, "/", true},
      {{R"(<g fill="currentColor" color="currentColor"/>)", R"(<g fill="currentColor"/>)"}});
  expect_unchanged(RemoveAttrs{{"fill"}, ""}, {R"(<g fill="red"/>)"});
  EXPECT_FALSE(output_of(RemoveAttrs{{"("}}, "<g/>").starts_with("<svg"));
}

TEST(RemoveDimensions, TradesTheRootsSizeForAViewBox) {
  // An inch is 96px, so the new `viewBox` is 96 wide. Where there is a `viewBox` already, the size
  // is dropped even though 100% has no fixed length.
  expect_rewrites(RemoveDimensions{},
                  {
                      {R"(<svg width="1in" height="50"/>)", R"(<svg viewBox="0 0 96 50"/>)"},
                      {R"(<svg width="100%" viewBox="0 0 1 1"/>)", R"(<svg viewBox="0 0 1 1"/>)"},
                  });
  // 3em depends on a font, so no `viewBox` can be worked out, and dropping the size would lose it.
  // The nested `<svg>` is left alone although both its lengths are known.
  expect_unchanged(RemoveDimensions{},
                   {R"(<svg width="1" height="3em"><svg width="1" height="1"/></svg>)"});
}

TEST(RemoveViewBox, RemovesOneThatRepeatsTheSize) {
  // Units are converted before comparing: .75in * 96 = 72. The pattern qualifies because its size
  // is in user space, and the symbol because the `<use>` sets no size of its own.
  expect_rewrites(
      RemoveViewBox{},
      {
          {R"(<svg viewBox="0 0 72 9" width=".75in" height="9"/>)",
           R"(<svg width=".75in" height="9"/>)"},
          {R"(<pattern viewBox="0 0 1 2" width="1" height="2" patternUnits="userSpaceOnUse"/>)",
           R"(<pattern width="1" height="2" patternUnits="userSpaceOnUse"/>)"},
          {R"(<symbol id="a" viewBox="0 0 1 2" width="1" height="2"/><use href="#a"/>)",
           R"(<symbol id="a" width="1" height="2"/><use href="#a"/>)"},
      });
  // Each line breaks one condition. The origin must be 0 0, fractional sizes are kept even when
  // they agree, and a `style` may override the attribute. Without `patternUnits` the size of a
  // pattern is a fraction of the box it fills, not a length. A `<use>` with its own width or
  // height resizes the symbol, and a pattern that refers to another takes over its `viewBox`.
  expect_unchanged(
      RemoveViewBox{},
      {
          R"(<svg viewBox="1 0 1 2" width="1" height="2"/>)",
          R"(<svg viewBox="0 0 118.418 476" width="118.418" height="476"/>)",
          R"(<svg viewBox="0 0 72 9.5" width=".75in" height="9.5"/>)",
          R"(<svg viewBox="0 0 1 2" width="1" height="2" style="width:100%"/>)",
          R"(<g><svg viewBox="0 0 1 2" width="1" height="2"/></g>)",
          R"(<pattern viewBox="0 0 1 2" width="1" height="2"/>)",
          R"(<symbol id="a" viewBox="0 0 1 2" width="1" height="2"/><use href="#a" width="9"/>)",
          R"(<symbol id="a" viewBox="0 0 1 2" width="1" height="2"/><use href="#a"/>)"
          R"(<use href="#a" style="height:9px"/>)",
          R"(<pattern id="a" viewBox="0 0 1 2" width="1" height="2" patternUnits="userSpaceOnUse"/>)"
          R"(<pattern href="#a"/>)",
      });
}

TEST(RemoveDeprecatedAttrs, SparesWhatASelectorTests) {
  // On the root `xml:lang` has no `lang` beside it and stays; on the group it repeats `lang` and
  // goes.
  expect_rewrites(
      RemoveDeprecatedAttrs{},
      {{R"(<svg version="1.1" baseProfile="a" xml:lang="en"><g lang="en" xml:lang="en"/></svg>)",
        R"(<svg baseProfile="a" xml:lang="en"><g lang="en"/></svg>)"}});
  // With the option on, more goes, depending on the element: `x` is dropped from `<glyphRef>` but
  // means a position on `<rect>`.
  expect_rewrites(
      RemoveDeprecatedAttrs{true},
      {{R"(<rect x="1" xml:space="preserve"/><glyphRef x="1"/>)", R"(<rect x="1"/><glyphRef/>)"}});
  // A selector inside `@media` counts like one outside. `xml:lang` stays when it disagrees with
  // `lang`.
  expect_unchanged(RemoveDeprecatedAttrs{},
                   {R"(<svg version="1.1"><style>@media print{[version]{fill:red}}</style></svg>)",
                    R"(<text lang="en" xml:lang="ja">a</text>)"});
}

TEST(CleanupAttrs, AppliesEachStep) {
  constexpr std::string_view kInput = R"(<g aria-label=" a&#10;  b&#160;é&#9;"/>)";
  expect_rewrites(CleanupAttrs{}, {{kInput, R"(<g aria-label="a b&#160;é"/>)"},
                                   {R"(<g data-a="b  c"/>)", R"(<g data-a="b c"/>)"}});
  // The three options are line breaks, trimming and runs of spaces. With the first alone, the
  // break becomes a space and joins the two after it, which makes three.
  expect_rewrites(CleanupAttrs{true, false, false},
                  {{kInput, R"(<g aria-label=" a   b&#160;é&#9;"/>)"}});
  // Trimming takes the space at the start and the tab at the end but leaves the break inside. The
  // no-break space survives every step.
  expect_rewrites(CleanupAttrs{false, true, false},
                  {{kInput, R"(<g aria-label="a&#10;  b&#160;é"/>)"}});
}

TEST(CleanupAttrs, KeepsSpacingThatMeansSomething) {
  // In a glyph or a kerning pair the space is the character itself. In a handler the line break
  // ends the `//` comment, and joining the lines would comment out `b`. Names such as `id` and
  // `result` must go on matching their references, and a selector may test the exact spacing.
  expect_unchanged(CleanupAttrs{},
                   {
                       R"(<glyph unicode=" "/><hkern u1=" " u2="&#160;"/>)",
                       R"(<g onclick="// a&#10;b" onpointerdown="'a  b'" id="a  b"/>)",
                       R"(<feFlood result="a  b"/><g style="font-family:'a  b';!"/>)",
                       R"(<g data-a="b  c"/><style>[data-a="b  c"]{fill:red}</style>)",
                       // Browsers animate no attribute of a padded name.
                       R"(<rect><set attributeName=" fill" to="red"/></rect>)",
                       R"(<rect><set attributeName="x&#10;" to="9"/></rect>)",
                   });
}

TEST(RemoveEmptyAttrs, KeepsThoseThatMeanSomething) {
  // An empty `class`, `d` or `transform` does the same here as none at all.
  expect_rewrites(RemoveEmptyAttrs{}, {{R"(<path class="" d="" transform="" a="" fill="inherit"/>)",
                                        R"(<path fill="inherit"/>)"}});
  // An empty value stays where it differs from no attribute. An empty `systemLanguage` matches no
  // language, `download` and `checked` work by being present, and an empty `lang` cancels the one
  // inherited from the group. An empty `href` still hides `xlink:href`, and an empty
  // `gradientTransform` still replaces that of the gradient referred to.
  expect_unchanged(RemoveEmptyAttrs{},
                   {
                       R"(<a systemLanguage="" download=""/><image crossorigin=""/>)",
                       R"(<input xmlns="http://www.w3.org/1999/xhtml" checked=""/>)",
                       R"(<use href="" xlink:href="#a"/><set attributeName="class" to=""/>)",
                       R"(<linearGradient href="#a" gradientTransform=""/>)",
                       R"(<g data-a=""/><style>[data-a]{fill:red}</style>)",
                       R"(<g lang="ja"><text lang="">直</text><text xml:lang="">直</text></g>)",
                       // Browsers read these as 0, which is not what their absence means.
                       R"(<rect width="9" height="9" rx="3" ry=""/><ellipse rx="" ry="5"/>)",
                       R"(<image href="a.png" width="" height=""/><use href="#s" width=""/>)",
                       R"(<filter><feImage x="" y="" width="" height=""/></filter>)",
                       R"(<feConvolveMatrix divisor="" targetX="" targetY=""/>)",
                       R"(<radialGradient fx="" fy=""/>)",
                       R"(<path d="M0 0H9" stroke="red" stroke-dasharray="1" pathLength=""/>)",
                       // Each stops its animation, which runs from the start without it.
                       R"(<animate attributeName="x" to="9" begin=""/><set to="9" begin=" "/>)",
                       R"(<animateMotion path="M0 0H9" keyPoints="&#9;"/>)",
                       R"(<animate attributeName="x" to="9" keyPoints=""/>)",
                       // librsvg then draws nothing of what the filter applies to.
                       R"(<filter x=""><feGaussianBlur stdDeviation="" in="" result=""/></filter>)",
                       R"(<feComposite k1="" class=""/><feMorphology radius="" style=""/>)",
                       R"(<feComponentTransfer><feFuncA type=""/></feComponentTransfer>)",
                       R"(<feMerge><feMergeNode in=""/></feMerge><feSpotLight x="" a=""/>)",
                       // librsvg draws nothing of these, or of the document for `xml:space`.
                       R"(<line x1="" x2="9" stroke="red"/><text x="" dy="">a</text><use x=""/>)",
                       R"(<g xml:space=""/><svg viewBox=""/><svg preserveAspectRatio=""/>)",
                       // librsvg draws the gradient otherwise, and resvg no `use` or `tref`.
                       R"(<linearGradient href="" gradientUnits=""/><stop offset=""/>)",
                       R"(<use href="#s" xlink:href=""/><radialGradient spreadMethod=""/>)",
                       // resvg draws them at another size, clipped otherwise or without the sheet.
                       R"(<marker overflow=""/><svg width="" height=""/><style type=""/>)",
                       // resvg takes these for their initial value, not the parent's.
                       R"(<g fill="red"><rect fill="" stroke-width=""/><text text-anchor=""/></g>)",
                   });
  // There an empty length is 0, as is their absence.
  expect_rewrites(RemoveEmptyAttrs{}, {{R"(<circle cx="" cy="" r="9"/><rect width="" height="9"/>)",
                                        R"(<circle r="9"/><rect height="9"/>)"}});
  // What a filter applies to is no part of it.
  expect_rewrites(RemoveEmptyAttrs{},
                  {{R"x(<filter id="f"><feFlood/></filter><rect class="" filter="url(#f)"/>)x",
                    R"x(<filter id="f"><feFlood/></filter><rect filter="url(#f)"/>)x"}});
}

}  // namespace
}  // namespace zuph::optimiser
