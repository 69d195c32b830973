/*
 * Runs the CSS value types through parsing and printing: lengths, angles, `calc()`, colours,
 * paints, markers, filters and dash arrays. Two helpers carry most of it: `expect_written`
 * compares the printed form and feeds it back in, and `expect_refused` requires that nothing is
 * parsed. The tests of `to_px` and of quoted URLs do without them, since they need a conversion or
 * two output modes side by side.
 */
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "css/input.hpp"
#include "css/printer.hpp"
#include "css/values/angle.hpp"
#include "css/values/dash_array.hpp"
#include "css/values/filter.hpp"
#include "css/values/length.hpp"
#include "css/values/marker.hpp"
#include "css/values/paint.hpp"

namespace zuph::css {
namespace {

struct Case {
  std::string_view text;
  std::string_view written;
};

/// Also checks that what was written is written the same way again.
template <class T>
void expect_written(std::initializer_list<Case> cases, bool minify = true) {
  parse::Arena arena;
  for (const auto& [text, written] : cases) {
    for (const std::string_view source : {text, written}) {
      const auto value = parse_css<T>(source, arena);
      // A refusal turns into text here, so it shows up as a failed comparison and the empty value
      // is not read.
      EXPECT_EQ(value ? to_string(*value, minify) : "(refused)", written) << source;
    }
  }
}

template <class T>
void expect_refused(std::initializer_list<std::string_view> texts) {
  parse::Arena arena;
  for (const std::string_view text : texts) {
    // The message is cut because the nested `calc()` test passes a text of 600,003 characters.
    EXPECT_FALSE(parse_css<T>(text, arena).has_value()) << text.substr(0, 80);
  }
}

// clang-format off
TEST(Length, KeepsItsUnitUnlessZero) {
  // A bare number is taken as px. Zero drops its unit and its sign, but `0%` keeps the percent
  // sign.
  expect_written<LengthPercentage>({
      {" 05.50 /* note */", "5.5px"},
      {"2EM", "2em"},
      {"-0cqmax", "0"},
      {"1Q", "1q"},
      {"0.5%", ".5%"},
      {"0%", "0%"},
  });
  // Where a number is allowed too, `5` and `5px` are different values, and both keep their
  // spelling.
  expect_written<LengthOrNumber>({{"5", "5"}, {"5px", "5px"}, {"calc(2*3)", "6"}});
  // A percentage becomes a fraction, as 25% times 2 gives .5, and `-2` is not clamped to the range
  // of an opacity.
  expect_written<Alpha>({{"50%", ".5"}, {"-2", "-2"}, {"calc(25% * 2)", ".5"}});
  expect_refused<LengthPercentage>({"", "5 px", "1px 2px", "5deg", "5.", "1e39", "1e39%"});
  expect_refused<Length>({"10%", "calc(1px + 10%)"});
  // `LengthValue` is one number with one unit, and `calc()` is refused even when it would fold to
  // that.
  expect_refused<LengthValue>({"calc(5px)"});
}

TEST(Length, ConvertsOnlyAbsoluteUnitsToPx) {
  // An inch is 96px and 72pt, so 12pt is 12 * 96 / 72 = 16px. An em depends on a font, and 3e38in
  // overflows a float when multiplied by 96, so both give no value.
  EXPECT_EQ((LengthValue{12, LengthUnit::Pt}.to_px()), 16);
  EXPECT_EQ((LengthValue{2, LengthUnit::Pc}.to_px()), 32);
  EXPECT_EQ((LengthValue{1, LengthUnit::Em}.to_px()), std::nullopt);
  EXPECT_EQ((LengthValue{3e38F, LengthUnit::In}.to_px()), std::nullopt);
}

TEST(Angle, NeedsAUnitAndWritesRadiansAsDegrees) {
  // One radian is 180 / pi degrees. The sum with 90deg is 147.2958, which six significant digits
  // round to 147.296.
  expect_written<Angle>({
      {"100GRAD", "100grad"},
      {"1rad", "57.2958deg"},
      {"-0deg", "0deg"},
      {"calc(1turn / 2)", ".5turn"},
      {"calc(90deg + 1rad)", "147.296deg"},
  });
  // A bare `0` is no angle by itself, although `rotate(0)` takes one. `3e38rad` is a valid float
  // that overflows on its way to degrees.
  expect_refused<Angle>({"0", "90", "1px", "3e38rad", "calc(1deg + 1px)"});
}

TEST(Calc, FoldsToOneTermForEachUnit) {
  // Terms are gathered by unit: -2em from the bracket and 1em from the inner `calc()` leave -1em,
  // and -(-2px) * 2 gives 4px. A negative result keeps its `calc()`, because some properties
  // refuse a plain negative length but clamp a calculated one.
  expect_written<LengthPercentage>({
      {"calc(100% - 10px)", "calc(100% - 10px)"},
      {"CALC( 1px + 2 * 3PX )", "7px"},
      {"calc(10% - (1em - 2px) * 2 + calc(4em / 4))", "calc(10% - 1em + 4px)"},
      {"calc(1px - 2px)", "calc(-1px)"},
      {"calc(1px - 1px + 5%)", "calc(0px + 5%)"},
  });
}

TEST(Calc, RefusesWhatABrowserWouldOrWhatItCannotHold) {
  // CSS needs white space on both sides of `+` and `-`, so `1px -2px` is two values and not a
  // subtraction. `1e30px * 1e30` is well formed but overflows.
  expect_refused<LengthPercentage>({
      "calc()", "calc(5)", "calc(1px + 2)", "calc(1px+ 2px)", "calc(1px -2px)", "calc(1px -(2px))",
      "calc(1px * 2px)", "calc(2 / 1px)", "calc(1px / 0)", "calc(1e30px * 1e30)", "calc(1px",
      "min(1px, 2em)", "calc(1px + var(--a))",
  });
  expect_refused<Number>({"calc(1 - 2)"});

  // The nesting is deep enough to exhaust the stack of a parser that recursed without a limit; it
  // has to be refused and not crash.
  std::string deep;
  for (int i = 0; i < 100'000; ++i) deep += "calc(";
  expect_refused<LengthPercentage>({deep + "1px" + std::string(100'000, ')')});
}

TEST(Color, WritesSrgbInItsShortestForm) {
  // Channels are rounded to bytes: .5 * 255 = 127.5 becomes 128, or 80 in hex. Values out of range
  // are clamped, so `rgb(300 -5 0 / 200%)` is an opaque red. In `hwb(0 80% 80%)` white and black
  // exceed 100% together and are scaled to 50% each, which is gray.
  expect_written<Color>({
      {"#FF0000", "red"},
      {"White", "#fff"},
      {"grey", "gray"},
      {"rebeccapurple", "#639"},
      {"#a1b2c3ff", "#a1b2c3"},
      {"#11223344", "#1234"},
      {"transparent", "#0000"},
      {"CURRENTCOLOR", "currentColor"},
      {"CanvasText", "canvastext"},
      {"rgba(255, 0, 0, .5)", "#ff000080"},
      {"rgb(50%,30%,70%)", "#804db3"},
      {"rgb(300 -5 0 / 200%)", "red"},
      {"rgb(calc(64 * 2) 0% 0)", "maroon"},
      {"hsl(120, 100%, 25%)", "green"},
      {"hsl(-0.25turn 50 50 / 20%)", "#8040bf33"},
      {"hwb(240 20% 20%)", "#33c"},
      {"hwb(0 80% 80%)", "gray"},
  });
}

TEST(Color, KeepsWideColoursInTheirSpace) {
  // Percentages become numbers by the reference range of their channel: 100% is 125 for the a of
  // `lab()`, and 50% of the 0.4 for chroma in `oklch()` is .2. An alpha of 1 is left out.
  expect_written<Color>({
      {"lab(50 100% -20 / 1)", "lab(50% 125 -20)"},
      {"OKLCH(0.5 50% 0.5turn / 25%)", "oklch(50% .2 180/.25)"},
      {"lch(none 30 none / none)", "lch(none 30 none/none)"},
      {"color(display-p3 100% 0.5 -1)", "color(display-p3 1 .5 -1)"},
      {"color(xyz 0 0 0)", "color(xyz-d65 0 0 0)"},
      {"light-dark( white , black )", "light-dark(#fff,#000)"},
  });
  expect_written<Color>({{"light-dark(red,lab(0 0 0/.5))", "light-dark(red, lab(0% 0 0 / .5))"}},
                        false);
}

TEST(Color, RefusesWhatABrowserWouldOrWhatItCannotHold) {
  // The comma syntax is stricter than the one with spaces: it takes neither `none` nor numbers
  // mixed with percentages. `3e38%` of 125 overflows a float.
  expect_refused<Color>({
      "none", "#12345", "#ggg", "rgb(1,2)", "rgb(1,2 3)", "rgb(1 2 3,1)", "rgb(1,2%,3)",
      "rgb(1,2,none)", "rgb(1deg 2 3)", "hsl(0,50,50)", "hwb(0,0%,0%)", "lab(1,2,3)",
      "color(lab 1 2 3)", "lab(0 3e38% 0)", "light-dark(red)", "rgb(from red r g b)",
      "color-mix(in srgb, red, blue)",
      // A gradient blends a missing channel in from the other stop, so none is not 0 there.
      "rgb(none 0 0)", "rgb(0 0 0 / none)", "hsl(none 100% 50%)", "hwb(0 none 0%)",
  });
}

TEST(Paint, KeepsAFallback) {
  // The space before the fallback is written even when minifying.
  expect_written<Paint>({
      {"NONE", "none"},
      {"context-stroke", "context-stroke"},
      {"url(#g)none", "url(#g) none"},
      {"url(#g) #FFF", "url(#g) #fff"},
  });
  expect_refused<Paint>({"", "url(#a) url(#b)", "url(#a) context-fill", "red icc-color(a, 1)"});
}

// resvg draws a URL that is quoted, escaped or named in capitals as none, or names another id.
TEST(Url, IsReadOnlyInTheSpellingThatEveryRendererReads) {
  expect_written<Marker>({{"url( #a )", "url(#a)"}, {"none", "none"}});
  expect_refused<Marker>({"#m", "url(#a", "url(a b)", "url('#a')", R"css(url("#a"))css",
                          "URL(#a)", "Url(#a)", R"css(url(#\61))css", R"css(u\72l(#a))css"});
  expect_refused<Paint>({"URL( '#g' )", "url('#g') red"});
}

// CSS quotes a URL as it serialises one; the minified form is the one that resvg reads.
TEST(Url, IsQuotedWhenNotMinifying) {
  parse::Arena arena;
  const auto paint = [&](std::string_view text, bool minify) {
    const auto value = parse_css<Paint>(text, arena);
    return value ? to_string(*value, minify) : "(refused)";
  };
  // Only the quotes depend on the mode; the colour is shortened in both.
  EXPECT_EQ(paint("url(#g) white", false), R"(url("#g") #fff)");
  EXPECT_EQ(paint("url(#g) white", true), "url(#g) #fff");
}

// As in an attribute, where a bare number is a length: but not in `blur()`.
TEST(FilterList, TakesABareLengthInAShadowAlone) {
  // Without an argument `blur()` has a radius of 0, so a zero is left out.
  expect_written<FilterList>({{"drop-shadow(8 8)", "drop-shadow(8px 8px)"}, {"blur(0)", "blur()"}});
  expect_refused<FilterList>({"blur(4)", "blur(4 )", "BLUR(-4)"});
}

TEST(DashArray, IsWrittenWithSpacesAndWithoutPx) {
  // Commas and spaces both separate the lengths, but two commas in a row, or one at either end,
  // leave a gap and refuse the whole list.
  expect_written<DashArray>({{"5px,10% , 2em 0em", "5 10% 2em 0"}, {"None", "none"}});
  expect_refused<DashArray>({"", "5,,3", "5,3,", ",5", "5 none"});
}
// clang-format on

}  // namespace
}  // namespace zuph::css
