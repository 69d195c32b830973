/*
 * Checks how SVG transform lists are read, written, multiplied into one matrix, converted from and
 * to CSS, rounded, and replaced by shorter items. The tests are mostly tables of input and
 * expected text. The helper read parses, text_of prints, and a list that could not be made prints
 * as the word none, so success and failure fit in one table. The rounding and decomposing tests
 * take the first item of a parsed list, so their inputs have to parse and hold at least one item.
 */
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "collections/attribute/transform/svg_transform_list.hpp"
#include "css/input.hpp"
#include "css/printer.hpp"
#include "parse/parser.hpp"

namespace zuph::collections {
namespace {

using Case = std::pair<std::string_view, std::string_view>;

// Decimals kept, in order, for lengths, for angles and for scale factors: under {3, 2, 5},
// rotate(1.23456 1.2005 1.2049) has its angle cut to 1.23 and its centre to 1.2 and 1.205.
constexpr TransformPrecisions kUsual = {3, 3, 5};

std::optional<SVGTransformList> read(std::string_view text) {
  return parse::parse_string<SVGTransformList>(text);
}

// An absent list gives "none", whereas a list with no items gives the empty string, so the two
// can't be mistaken for each other.
std::string text_of(const std::optional<SVGTransformList>& list) {
  return list ? css::to_string(*list, true) : "none";
}

// The item is taken by value, because round changes it in place.
std::string rounded(SVGTransform item, const TransformPrecisions& precisions) {
  item.round(precisions);
  return css::to_string(item, true);
}

// A sign or a second point starts a new number, so 1-2.5.5 reads as 1, -2.5 and .5. Values are
// floats: the one nearest 1234.5678 is about 1234.56775, hence the last digit 7.
TEST(SVGTransformList, IsReadAndWrittenInItsShortestForm) {
  const Case cases[] = {
      {" ", ""},
      {"translate(10,20) , scale( 2 , 2 ) ", "translate(10 20)scale(2)"},
      {"translate(10)rotate (-0.5 0 0)rotate(1-2.5.5)",
       "translate(10)rotate(-.5)rotate(1 -2.5 .5)"},
      {"matrix(1,0,0,1,0.5,1234.5678)skewX(1)skewY(2)",
       "matrix(1 0 0 1 .5 1234.5677)skewX(1)skewY(2)"},
      {" scale (2) ", "scale(2)"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text_of(read(text)), expected);

  for (const std::string_view text :
       {"rotate(45 10)", "rotate 45", "Rotate(45)", "matrix(1 0 0 1 0)", "matrix(1 0 0 1 0 0 0)",
        "scale()", "scale(1,2,)", "skewX(1,)", "scale(2", "scale(1e39)", "translate(1px) scale(2)",
        " , ", ",scale(2)", "scale(2),", "scale(2),,scale(2)", "translate(10,)", "translate(1,,2)",
        // Renderers take SVG 1.1's grammar alone here, and ignore all the list for one item in
        // CSS syntax, though the CSS property would take it.
        "scale(2) translate(1px, 2em)", "translate(5px)", "rotate(45deg)", "rotate(.125turn)",
        "translateX(5)", "scale3d(2,2,1)", "matrix3d(1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1)",
        "rotateZ(45)", "skew(10)", "translate(10%)", "translate(calc(5))", "SCALE(.5)",
        "MATRIX(1,0,0,1,20,20)", "scale(2) Scale(2)",
        // Browsers turn by these floats modulo 360, and read their shortest text as others.
        "rotate(99999999999999999999)", "rotate(123456789012 5 5)",
        "skewY(99999999999999999999)"}) {
    EXPECT_EQ(text_of(read(text)), "none") << text;
  }
  // The digits written need only give back the same float. Near 1234567890123 neighbouring floats
  // lie 131072 apart, so 1234568000000 stands for the same one.
  EXPECT_EQ(text_of(read("rotate(33.69006752597979)skewX(1234567890123)")),
            "rotate(33.690067)skewX(1234568000000)");
  EXPECT_EQ(text_of(read("translate(99999999999999999999)")), "translate(1e20)");
}

// Unlike parsing, is_read accepts rotate(99999999999999999999), which the test above expects to be
// refused. It answers for the grammar and the float range: 1e39 is beyond the largest float, about
// 3.4e38.
TEST(SVGTransformList, TellsWhetherRenderersReadATextAtAll) {
  for (const std::string_view text :
       {"rotate(99999999999999999999)", " skewX(123456789012) , translate(1, 2) ", ""}) {
    EXPECT_TRUE(SVGTransformList::is_read(text)) << text;
  }
  for (const std::string_view text :
       {"translate(1em)", "rotate(99999999999999999999deg)", "scale(1e39)", "scale(2),"}) {
    EXPECT_FALSE(SVGTransformList::is_read(text)) << text;
  }
}

TEST(SVGTransformList, HasNoLimitOnItsLength) {
  std::string text;
  for (int i = 0; i < 5000; ++i) text += "scale(1)";
  EXPECT_EQ(text_of(read(text)), text);
}

// The last item acts on a point first. So translate(10)scale(2) keeps its offset of 10 unscaled,
// while rotate(90)translate(96) turns the offset into (0, 96). For rotate(90 10 20), the origin
// lies at (-10, -20) from the centre, turns to (20, -10), and ends at (30, 10).
TEST(SVGTransformList, MultipliesWithTheLastItemInnermost) {
  const Case cases[] = {
      {"", "matrix(1 0 0 1 0 0)"},
      {"translate(10)scale(2)", "matrix(2 0 0 2 10 0)"},
      {"rotate(90)translate(96)", "matrix(0 1 -1 0 0 96)"},
      {"rotate(90 10 20)", "matrix(0 1 -1 0 30 10)"},
      {"skewX(45)skewY(-45)", "matrix(0 -1 1 1 0 0)"},
      {"scale(1e30)scale(1e30)", "none"},
  };
  for (const auto& [text, expected] : cases) {
    const std::optional<Matrix> matrix = read(text)->to_matrix();
    // No matrix comes back when a product leaves the float range, as 1e30 times 1e30 does.
    // Rounding keeps small errors of sine and cosine out of the comparison.
    EXPECT_EQ(matrix ? rounded({*matrix}, kUsual) : "none", expected) << text;
  }
}

// Lengths become pixels and angles degrees: 1in is 96, 2pt is 2.6666667, .5turn is 180 and 50grad
// is 45. An em depends on the font size, so a list using it has no fixed SVG form.
TEST(SVGTransformList, ConvertsFromAndToCss) {
  const Case cases[] = {
      {"none", ""},
      {"translate(1in, 2pt) scaleX(2)", "translate(96 2.6666667)scale(2 1)"},
      {"rotate(.5turn) skewX(50grad) skewY(1deg)", "rotate(180)skewX(45)skewY(1)"},
      {"translateY(2px) scale3d(2, 3, 1)", "matrix(1 0 0 1 0 2)matrix(2 0 0 3 0 0)"},
      {"scale(2) translate(2em)", "none"},
      {"scale(50%)", "none"},
      {"translateZ(1px)", "none"},
      {"perspective(9px)", "none"},
  };
  parse::Arena arena;
  for (const auto& [text, expected] : cases) {
    const auto list = css::parse_css<css::TransformList>(text, arena);
    // Each text is valid CSS, so value() succeeds and "none" can come only from the conversion.
    EXPECT_EQ(text_of(SVGTransformList::from_css(list.value())), expected) << text;
  }
  // CSS rotate() takes no centre, so a turn about (5, 5) is written as a matrix, here the identity
  // since its angle is 0.
  EXPECT_EQ(css::to_string(read("translate(5 6)rotate(45)rotate(0 5 5)skewY(1)")->to_css(), true),
            "translate(5px,6px)rotate(45deg)matrix(1,0,0,1,0,0)skewY(1deg)");
}

TEST(SVGTransform, RoundsButNeverFlattens) {
  const struct {
    std::string_view text;
    TransformPrecisions precisions;
    std::string_view expected;
  } cases[] = {
      {"rotate(1.23456 1.2005 1.2049)", {3, 2, 5}, "rotate(1.23 1.2 1.205)"},
      {"translate(2.5 -2.5)", {-1, 3, 5}, "translate(3 -3)"},
      {"translate(1.23456)", {20, 3, 5}, "translate(1.23456)"},
      {"translate(3e38)", kUsual, "translate(3e38)"},
      {"scale(.000002 1.234567)", kUsual, "scale(.000002 1.23457)"},
      {"matrix(.4 0 0 .4 1.5 0)", {0, 0, 0}, "matrix(.4 0 0 .4 2 0)"},
  };
  for (const auto& [text, precisions, expected] : cases) {
    EXPECT_EQ(rounded(read(text)->items.at(0), precisions), expected) << text;
  }
}

std::string optimised(std::string_view text, const TransformPrecisions& precisions) {
  return text_of(SVGTransformList::optimise(read(text)->items.at(0), precisions));
}

// Length decides: translate(10 20)scale(2) has 24 characters and matrix(2 0 0 2 10 20) has 21, so
// the matrix stays. For rotate(90 0 5), the origin lies at (0, -5) from the centre, turns to (5,
// 0), and lands on (5, 5), as the matrix says.
TEST(SVGTransformList, DecomposesAMatrixWhenThatIsShorter) {
  const Case cases[] = {
      {"translate(1.23456)", "translate(1.23456)"},
      {"matrix(1 0 0 1 0 0)", "scale(1)"},
      {"matrix(1 0 0 1 10 20)", "translate(10 20)"},
      {"matrix(2 0 0 2 10 20)", "matrix(2 0 0 2 10 20)"},
      {"matrix(0 1 -1 0 0 0)", "rotate(90)"},
      {"matrix(0 1 -1 0 5 5)", "rotate(90 0 5)"},
      {"matrix(-1 0 0 -1 0 0)", "scale(-1)"},
      {"matrix(-2 0 0 -3 0 0)", "scale(-2 -3)"},
      {"matrix(1 0 .5 1 0 0)", "skewX(26.565)"},
      {"matrix(1 .5 0 1 0 0)", "skewY(26.565)"},
      {"matrix(1 1 1 1 0 0)", "matrix(1 1 1 1 0 0)"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(optimised(text, kUsual), expected);
}

// The first matrix is a turn by 45 degrees with a scale of 1.414, which no decimals would cut to
// 1. In the second, 26.565 degrees would become 27, whose tangent is .51 instead of .5. In the
// last, the scale would be about 4.2e38, too large for a float.
TEST(SVGTransformList, KeepsAMatrixWhoseRoundedStepsWouldMoveThePicture) {
  const std::pair<std::string_view, TransformPrecisions> cases[] = {
      {"matrix(1 1 -1 1 0 0)", {3, 0, 0}},
      {"matrix(1 0 .5 1 0 0)", {3, 0, 1}},
      {"matrix(1 .003 -.003 1 500.5 300.5)", {3, 2, 3}},
      {"matrix(3e38 3e38 -3e38 3e38 1 1)", kUsual},
  };
  for (const auto& [text, precisions] : cases) EXPECT_EQ(optimised(text, precisions), text);
}

}  // namespace
}  // namespace zuph::collections
