/*
 * Runs four jobs that rewrite colours, declarations, gradients and attributes, and compares the
 * markup that comes out with the markup expected. Pairs give an input and its rewritten form, and
 * single strings have to come back as they went in. The tests share no state: each builds its job
 * with the options under test. Many inputs that stay unchanged differ from a convertible one in a
 * single detail, and that detail is the reason to keep them.
 */
#include "optimiser/job_testing.hpp"
#include "optimiser/jobs/convert_colors.hpp"
#include "optimiser/jobs/convert_one_stop_gradients.hpp"
#include "optimiser/jobs/convert_style_to_attrs.hpp"
#include "optimiser/jobs/remove_attributes_by_selector.hpp"

namespace zuph::optimiser {
namespace {

// clang-format off
TEST(ConvertColors, MakesColoursOutsideMasksCurrent) {
  // Paint inside a mask sets how much shows through, so it must not follow the text colour. The
  // stroke stays because its `red` is a fallback after a reference, and `!important` survives the
  // replacement.
  expect_rewrites(ConvertColors{Method::CurrentColor}, {
      {R"x(<mask fill="red"><g fill="red"/></mask><g fill="red" stroke="url(#a) red" color="red" style="stop-color:red!important"/>)x",
       R"x(<mask fill="red"><g fill="red"/></mask><g fill="currentColor" stroke="url(#a) red" color="currentColor" style="stop-color:currentColor!important"/>)x"},
  });
  expect_unchanged(ConvertColors{}, {R"(<g fill="red"/>)"});
  expect_unchanged(ConvertColors{Method::Napi}, {R"(<g fill="red"/>)"});
  expect_unchanged(ConvertColors{Method::CurrentColor}, {"<style>g{fill:red}</style><g/>"});
}

// In the first case the important `stroke:red` beats the earlier `stroke:tan`, and `fill:red`
// overwrites the old attribute in place. In the second, `top` is no presentation attribute and
// `var()` works only in CSS, so both stay. In the third, `red` becomes the attribute below the
// style, still there for a renderer that does not know `oklch`.
TEST(ConvertStyleToAttrs, MovesDeclarations) {
  expect_rewrites(ConvertStyleToAttrs{}, {
      {R"(<g fill="tan" id="a" style="stroke:tan;fill:red;stroke:red!important"/>)", R"(<g fill="red" id="a" stroke="red"/>)"},
      {R"x(<g style="top:0;fill:var(--a);transform:scale(2)"/>)x", R"x(<g style="top:0;fill:var(--a)" transform="scale(2)"/>)x"},
      {R"x(<g style="fill:red;fill:oklch(50% 0.1 20)"/>)x", R"x(<g style="fill:oklch(50% .1 20)" fill="red"/>)x"},
  });
  expect_unchanged(ConvertStyleToAttrs{.keep_important = true}, {R"(<g style="fill:red!important"/>)"});
}

// An attribute ranks below style sheets, so `g{fill:tan}` would win over a moved `red`. A moved
// `font-size` would lose to the `font` left behind, which resets it to 9px. On `animate`, `fill`
// means what happens after the animation ends, and an important declaration beats an animation
// where an attribute does not.
TEST(ConvertStyleToAttrs, KeepsDeclarationsThatAnAttributeCannotReplace) {
  expect_unchanged(ConvertStyleToAttrs{}, {
      R"(<style>g{fill:tan}</style><g style="fill:red"/>)",
      R"(<g style="font:9px a;font-size:20px;marker:none"/>)",
      R"x(<pattern style="transform:scale(2)"/>)x",
      R"(<animate style="fill:red"/>)",
      R"(<g style="fill:red;{"/>)",
      R"(<g style="fill:red!important"><set attributeName="fill" to="tan"/></g>)",
  });
}

// Gradient `b` has no stops and takes those of `a`, so both references become `red` and the `tan`
// fallback goes. The curve in the third case gives the path height, so its gradient did paint. In
// the last case the style sheet still refers to `b`, so both gradients stay although the attribute
// is replaced.
TEST(ConvertOneStopGradients, PaintsWithTheColour) {
  expect_rewrites(ConvertOneStopGradients{}, {
      {R"x(<defs><linearGradient id="a"><stop style="stop-color:red;stop-opacity:1"/></linearGradient><radialGradient id="b" xlink:href="#a"/></defs><rect fill="url(#a) tan" style="stroke:url(#b)"/>)x",
       R"(<svg xmlns="http://www.w3.org/2000/svg"><rect fill="red" style="stroke:red"/></svg>)"},
      {R"(<linearGradient id="a" href="#gone"/><g xlink:title="t"/>)", R"(<g xlink:title="t"/>)"},
      {R"x(<linearGradient id="a"><stop stop-color="red"/></linearGradient><path d="M0 0h9c0 1 1 1 0 0" stroke="url(#a)"/>)x",
       R"(<path d="M0 0h9c0 1 1 1 0 0" stroke="red"/>)"},
      {R"x(<style>a{fill:url(#b)}</style><linearGradient id="a"><stop stop-color="red"/></linearGradient><linearGradient id="b" href="#a"/><g fill="url(#b)"/>)x",
       R"x(<style>a{fill:url(#b)}</style><linearGradient id="a"><stop stop-color="red"/></linearGradient><linearGradient id="b" href="#a"/><g fill="red"/>)x"},
  });
}

// A gradient in bounding box units paints nothing on a shape whose box has no width or no height,
// so a plain `red` would make these lines appear. `M0 1h5 4M9 9` is still flat, as the final move
// draws nothing.
TEST(ConvertOneStopGradients, DoesNotPaintALineThatTheGradientLeavesBlank) {
  expect_unchanged(ConvertOneStopGradients{}, {
      R"x(<linearGradient id="a"><stop stop-color="red"/></linearGradient><line x2="9" stroke="url(#a)"/><path d="M1 1h9" stroke="url(#a)"/>)x",
      R"x(<linearGradient id="a"><stop stop-color="red"/></linearGradient><g stroke="url(#a)"><polyline points="0 1 9 1"/></g>)x",
      R"x(<linearGradient id="a"><stop stop-color="red"/></linearGradient><path d="M0 1h5 4M9 9" stroke="url(#a)"/><path d="M5 5Z" stroke="url(#a)" stroke-linecap="round"/>)x",
  });
}

// The doubt also travels along references: `b` is unique, but its stop is red or tan depending on
// which `a` is found.
TEST(ConvertOneStopGradients, LeavesAnIdThatMoreThanOneElementHolds) {
  // One renderer finds the last holder, the others the first.
  expect_unchanged(ConvertOneStopGradients{}, {
      R"x(<linearGradient id="a"><stop stop-color="red"/></linearGradient><path id="a" fill="url(#a)"/>)x",
      R"x(<linearGradient id="a"><stop stop-color="red"/></linearGradient><linearGradient id="a"><stop stop-color="tan"/></linearGradient><linearGradient id="b" href="#a"/><g fill="url(#b)"/>)x",
  });
}

TEST(ConvertOneStopGradients, KeepsGradientsThatAreNoFlatColour) {
  // A half transparent stop needs an opacity as well as a colour. `currentColor` and `var()`
  // resolve on the stop, not on the painted element, and an animation or a print rule can change
  // the colour later.
  for (const std::string stops : {
      R"(<stop stop-color="red"/><stop stop-color="tan"/>)",
      R"(<stop stop-color="red" stop-opacity=".5"/>)",
      R"(<stop stop-color="currentColor"/>)",
      R"x(<stop style="stop-color:var(--a,red)"/>)x",
      R"(<stop stop-color="red"><set attributeName="stop-color" to="tan"/></stop>)",
      R"(<stop/><style>@media print{stop{stop-color:red}}</style>)",
  }) {
    const std::string input = "<linearGradient id='a'>" + stops + "</linearGradient><g fill='url(#a)'/>";
    expect_unchanged(ConvertOneStopGradients{}, {input});
  }
}

// Names are case-sensitive, so `FILL` leaves `fill` alone, and `href` does not cover `xlink:href`.
// In the second case the outer `g` loses its `id` first, so `[id]>g` no longer matches the inner
// one, which keeps its fill.
TEST(RemoveAttributesBySelector, RemovesNamesAsWrittenLevelByLevel) {
  expect_rewrites(RemoveAttributesBySelector{{{"use,a", {"href", "FILL"}}, {"[id],[id]>g", {"id", "fill"}}}}, {
      {R"(<use href="#a" xlink:href="#a" fill="red"/>)", R"(<use xlink:href="#a" fill="red"/>)"},
      {R"(<g id="a" fill="red"><g fill="red"/></g>)", R"(<g><g fill="red"/></g>)"},
  });
  EXPECT_TRUE(output_of(RemoveAttributesBySelector{{{"[", {}}}}, "<g/>").starts_with("Invalid selector in configuration: ParseError"));
}
// clang-format on

}  // namespace
}  // namespace zuph::optimiser
