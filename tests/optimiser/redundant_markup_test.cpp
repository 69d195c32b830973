/*
 * Checks two jobs that delete markup without visible effect: unknown names, values equal to the
 * default or the inherited one, and `enable-background`. Removal is shown first, followed by
 * inputs that look redundant but are not. Whether something may go depends on its surroundings,
 * such as style sheets, references, animations, inherited values and the filters in the document.
 */
#include "optimiser/job_testing.hpp"
#include "optimiser/jobs/cleanup_enable_background.hpp"
#include "optimiser/jobs/remove_unknowns_and_defaults.hpp"

namespace zuph::optimiser {
namespace {

TEST(RemoveUnknownsAndDefaults, RemovesWhatSaysNothing) {
  // With an `id` the `rect` keeps `x="0"`, while the unknown `foo` still goes. A child that
  // repeats the inherited .5 loses it, but its sibling keeps `fill-opacity="1"`: that is the
  // default, yet without it the sibling would inherit .5. In the processing instructions
  // `standalone` goes for `no` and stays for `yes`.
  expect_rewrites(
      RemoveUnknownsAndDefaults{},
      {
          {R"(<rect x="0" fill-opacity="1" foo="1" role="img" data-a="1" aria-label="a"/>)",
           R"(<rect data-a="1" aria-label="a"/>)"},
          {R"(<rect id="a" x="0" foo="1"/>)", R"(<rect id="a" x="0"/>)"},
          {R"(<line x1="0" x2="0%" y1="0" y2="0%"/><text x="0" font-weight="normal"/>)",
           R"(<line x2="0%" y1="0"/><text/>)"},
          {R"(<g style="fill-opacity:.5"><g fill-opacity=".5"/><g fill-opacity="1"/></g>)",
           R"(<g style="fill-opacity:.5"><g/><g fill-opacity="1"/></g>)"},
          {R"(<g color="red" fill="currentColor"><g><path fill="currentColor"/></g></g>)",
           R"(<g color="red" fill="currentColor"><g><path/></g></g>)"},
          {"<foo><g/></foo><linearGradient><circle/></linearGradient>", "<linearGradient/>"},
          {R"(<g><?a b standalone = 'no' c?><?a standalone="yes"?></g>)",
           R"(<g><?a b c?><?a standalone="yes"?></g>)"},
      });
  // Reverses the defaults: `x="0"` and `role` now stay, and the `data-` and `aria-` attributes go.
  expect_rewrites(
      RemoveUnknownsAndDefaults{.default_attrs = false,
                                .keep_data_attrs = false,
                                .keep_aria_attrs = false,
                                .keep_role_attr = true},
      {{R"(<rect x="0" role="img" data-a="1" aria-label="a"/>)", R"(<rect x="0" role="img"/>)"}});
}

TEST(RemoveUnknownsAndDefaults, KeepsValidContent) {
  // Content of `desc` and `foreignObject` may come from other vocabularies, so the `p` elements
  // stay. `foo` is unknown, but the selector `[foo]` depends on it. A `style` element in the XHTML
  // namespace, or one inside `animate`, is kept as well.
  expect_unchanged(
      RemoveUnknownsAndDefaults{},
      {
          R"(<mask mask-type="alpha" onpointerdown="a"/><filter href="#a"/><pattern systemLanguage="en"/>)",
          "<text><a><tspan>a</tspan></a></text><switch><title>a</title></switch><solidColor/>",
          "<filter><feDiffuseLighting><set/></feDiffuseLighting></filter>",
          R"(<desc><p a="b"/></desc><foreignObject x="0"><p/></foreignObject>)",
          R"svg(<meshgradient id="a" x="1"><meshrow/></meshgradient><rect fill="url(#a)"/>)svg",
          R"(<style>[foo]{fill:red}</style><g foo="1"/>)",
          R"(<style xmlns="http://www.w3.org/1999/xhtml">rect{fill:red}</style><rect/>)",
          R"(<circle r="5"><animate attributeName="r" to="1"><style>circle{fill:red}</style></animate></circle>)",
      });
}

TEST(RemoveUnknownsAndDefaults, KeepsValuesThatOnlySeemRedundant) {
  // `spreadMethod="pad"` stops the gradient from taking another value through its `href`, and
  // `stroke-width="1"` stops the 2 of the `use`. Nested `2em` multiplies to four times the outer
  // size, so equal text is not an equal value. `font-weight="normal"` undoes the `bold` in the
  // parent's `font` shorthand. If the parent's fill is animated, the child's own `red` is what
  // keeps it from changing.
  expect_unchanged(
      RemoveUnknownsAndDefaults{},
      {
          R"(<g transform-origin="50% 50%"/><filter><feConvolveMatrix divisor="1" x="0%"/></filter>)",
          R"(<linearGradient href="#a" spreadMethod="pad"/>)",
          R"(<g id="a"><line stroke-width="1"/></g><use href="#a" stroke-width="2"/>)",
          R"(<g font-size="2em"><g font-size="2em"/></g>)",
          R"(<g style="font:bold 9px a"><text font-weight="normal"/></g>)",
          R"svg(<g marker="url(#a)"><line marker-end="none"/></g>)svg",
          R"(<g fill="red"><set attributeName="fill" to="tan"/><g fill="red"/></g>)",
          R"(<style>@media print{g{fill:red}}</style><g><line fill="red"/></g>)",
          // A `currentColor` is that of the element that declares it, to some renderers.
          R"(<g fill="currentColor"><path fill="currentColor" style="color:red"/></g>)",
          R"(<g stroke="url(#a) currentColor"><g color="red"><path stroke="url(#a) currentColor"/></g></g>)",
          R"(<style>path{color:red}</style><g fill="currentColor"><path fill="currentColor"/></g>)",
          R"(<g x="5" opacity="1"><rect x="inherit" style="opacity:inherit"/></g>)",
          R"x(<g width="160" opacity="1"><rect width="var(--a,inherit)" style="opacity:var(--b,inherit)"/></g>)x",
          // Unknown, but one renderer reads it as `xml:space`.
          R"(<text space="preserve"> a  b</text>)",
      });
}

TEST(CleanupEnableBackground, DropsWhatNoFilterReads) {
  // Without a filter the property goes from attribute and style alike, and a style left empty goes
  // too. With one, a region as large as the element adds nothing: `1in` is 96 pixels, so `new 1 1
  // 96 5` matches the `svg`. On a `mask` the numbers go but `new` remains.
  expect_rewrites(
      CleanupEnableBackground{},
      {
          {R"(<g enable-background="a" style="enable-background:new 0 0 1 1"/>)", "<g/>"},
          {R"(<filter/><g style="enable-background:new;fill:red"/>)",
           R"(<filter/><g style="fill:red"/>)"},
          {R"(<filter/><svg width="1in" height="5" enable-background="new 1 1 96 5"/>)",
           R"(<filter/><svg width="1in" height="5"/>)"},
          {R"(<filter/><mask width="9" height="5" enable-background="new 0 0 9 5"/>)",
           R"(<filter/><mask width="9" height="5" enable-background="new"/>)"},
      });
  // A height of 4 against 5 is a real restriction, and `BackgroundImage` reads the property. In
  // the last case removal would delete the `style` attribute that `:has([style])` looks for.
  expect_unchanged(
      CleanupEnableBackground{},
      {
          R"(<g style="enable-background:accumulate"/>)",
          R"(<filter/><svg width="9" height="5" enable-background="new 0 0 9 4"/>)",
          R"(<filter><feBlend in2="BackgroundImage"/></filter><g style="enable-background:new"/>)",
          R"(<style>svg:has([style]){fill:red}</style><g style="enable-background:new"/>)",
      });
}

}  // namespace
}  // namespace zuph::optimiser
