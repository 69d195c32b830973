/*
 * Parses transform lists and writes them back, comparing text with text. A refusal becomes the
 * word `refused`, so accepted and rejected inputs run through the same helper.
 */
#include "css/values/transform.hpp"

#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "css/input.hpp"
#include "css/printer.hpp"

namespace zuph::css {
namespace {

std::string rewritten(std::string_view text, bool minify = true) {
  parse::Arena arena;
  const auto list = parse_css<TransformList>(text, arena);
  return list ? to_string(*list, minify) : "refused";
}

TEST(CssTransform, IsShortenedWithoutChangingItsFunctions) {
  // `scale(2, 2)` loses its second factor because one factor serves both axes, and `translate(1px,
  // 0)` its y because a left-out y is 0. A zero x before a y has to stay, or the y would be taken
  // for the x.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"NONE", "none"},
      {"translate( 1px , 0 ) SCALE(2, 2) skew(1deg, 0)", "translate(1px)scale(2)skew(1deg)"},
      {"translateX(1em) translateY(-50%)", "translate(1em)translateY(-50%)"},
      {"translate(0, calc(1px + 2%))", "translate(0,calc(1px + 2%))"},
      {"scale(50%, 0.5) rotate(0)", "scale(50%,.5)rotate(0deg)"},
      {"translate3d(0, 0, 0) rotate(1turn)", "translate3d(0,0,0)rotate(1turn)"},
      {"perspective(9px) rotate3d(1, 0, 0, 5deg)", "perspective(9px)rotate3d(1,0,0,5deg)"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(rewritten(text), expected);
  // Without minifying, the function names stay as they were given and the spaces come back.
  EXPECT_EQ(rewritten("translateX(1px)scale(1,2)", false), "translateX(1px) scale(1, 2)");
}

TEST(CssTransform, RefusesWhatBrowsersIgnore) {
  // `1e39` is beyond the largest float, about 3.4e38, so it is refused and not written as
  // infinity.
  for (const std::string_view text :
       {"", "translate(5)", "translate(1px, 5)", "translate(calc(5))", "translate(calc(5 + 1px))",
        "rotate(45)", "scale(1 2)", "scale(1,)", "scale(1, 2, 3)", "matrix(1, 0, 0, 1, 0)",
        "translateZ(5%)", "perspective(-1px)", "scale(1e39)", "scale(2), scale(2)",
        "none scale(2)"}) {
    EXPECT_EQ(rewritten(text), "refused") << text;
  }
}

}  // namespace
}  // namespace zuph::css
