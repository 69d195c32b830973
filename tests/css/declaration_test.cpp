/*
 * Checks how declaration blocks are parsed, minified, printed, and searched for URLs and colours.
 * A block keeps normal and important declarations apart and prints the normal ones first. Values
 * that are understood become typed and get a canonical spelling, while others stay as tokens and
 * are shortened only where their meaning survives. The fixture's helpers run text through parse,
 * minify and print, so most tests are pairs of text.
 */
#include "css/declaration.hpp"

#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "css/value_visitors.hpp"

namespace zuph::css {
namespace {

struct Case {
  std::string_view text;
  std::string_view written;
};

class Declarations : public testing::Test {
 protected:
  // A refused text fails the test but lets it go on with an empty block, so the rest of a table
  // still runs.
  DeclarationBlock read(std::string_view text) {
    auto block = parse_css<DeclarationBlock>(text, arena);
    EXPECT_TRUE(block.has_value()) << text;
    return block.value_or(DeclarationBlock{});
  }

  std::string minified(std::string_view text) {
    DeclarationBlock block = read(text);
    minify(block);
    return to_string(block, true);
  }

  // Minifying must be stable: the expected text is itself minified and has to come out unchanged.
  void expect_minified(std::initializer_list<Case> cases) {
    for (const auto& [text, written] : cases) {
      EXPECT_EQ(minified(text), written);
      EXPECT_EQ(minified(written), written);
    }
  }

  void expect_unchanged(std::initializer_list<std::string_view> texts) {
    for (const std::string_view text : texts) EXPECT_EQ(minified(text), text);
  }

  // Shared by every parse and visit in one test. As a member of the fixture it outlives the blocks
  // local to the test body.
  parse::Arena arena;
};

// clang-format off
TEST_F(Declarations, AreWrittenNormalFirst) {
  // Empty declarations are skipped, and !important may have spaces and capitals. Property names
  // are lowercased, except custom ones such as --Big, whose names are case-sensitive.
  const DeclarationBlock block = read(" ;fill:red ! IMPORTANT;; Stop-Color : tan;--Big:1");
  EXPECT_EQ(to_string(block, true), "stop-color:tan;--Big:1;fill:red!important");
  EXPECT_EQ(to_string(block, false), "stop-color: tan; --Big: 1; fill: red !important");
  EXPECT_TRUE(read(" /* nothing */ ").empty());
}

TEST_F(Declarations, TypeThePresentationProperties) {
  expect_minified({
      {R"(F\49LL:#FF0000)", "fill:red"},
      {"stroke-width:0.26458332px;stroke-dashoffset:2", "stroke-width:.264583;stroke-dashoffset:2"},
      // Six digits would move the dashes by three units.
      {"stroke-dashoffset:1234567px;stroke-width:123456.7", "stroke-dashoffset:1234567;stroke-width:123456.7"},
      {"shape-rendering:crispEdges;direction:RTL", "shape-rendering:crispEdges;direction:rtl"},
      {"color-interpolation-filters:SRGB;text-rendering:optimizelegibility",
       "color-interpolation-filters:sRGB;text-rendering:optimizeLegibility"},
      {"font-stretch:extra-condensed", "font-stretch:extra-condensed"},
      {"font-weight:bold;letter-spacing:0px", "font-weight:700;letter-spacing:0"},
      {"opacity:50%;stroke-dasharray:1,2", "opacity:.5;stroke-dasharray:1 2"},
  });
  // Every id from 0 up to the count must be found again by its own name, so a property whose name
  // and id disagree shows up here.
  for (std::size_t i = 0; i < kTypedPropertyCount; ++i) {
    const auto id = static_cast<PropertyId>(i);
    EXPECT_EQ(find_property(name_of(id)), id);
  }
}

TEST_F(Declarations, KeepAsTokensWhatTypingCouldChange) {
  for (const std::string_view text : {
      "font-size:12", "font:12 serif", "filter:blur(2)", "transform:translate(5,5)",
      "text-decoration:", "fill:inherit", "font-family:initial", "fill:var(--a,red)",
      "fill:red !ie", "stroke-width:-1px", "stroke-dasharray:1px -1px", "font-weight:0",
      "image-rendering:optimizeSpeed", "-webkit-transform:none", "line-height:1.5",
      "text-decoration:none underline", "text-decoration:wavy red",
      "text-decoration:red none underline", "text-decoration:underline underline",
  }) {
    const DeclarationBlock block = read(text);
    // A typed value would have no tokens. Each of these is invalid, depends on the cascade or has
    // a spelling that typing might alter, so it must also print exactly as it was read.
    EXPECT_NE(block.normal.at(0).tokens(), nullptr) << text;
    EXPECT_EQ(to_string(block, true), text);
  }
}

// Dropping the comment between b and c would make one word, bc, so an empty comment stays. Plain
// 1.00 stops at 1.0 because 1 would be an integer, which CSS tells apart, but 1.00px may become
// 1px. What follows the name of a custom property keeps its inner spelling, since scripts can read
// it.
TEST_F(Declarations, ShortenTokensWithoutFusingThem) {
  expect_minified({
      {"a: f( 1 ,\n 2 ) /* x */ b  [ c ] ", "a:f(1,2) b [c]"},
      {"a:b/* x */c", "a:b/**/c"},
      {"a:0.50 -0.5em 1.00px 0.0% .0px 1.00 1.50e3", "a:.5 -.5em 1px 0% .0px 1.0 1.50e3"},
      {"stop-color:#FFFFFF;background:rgb(255,0,0)", "stop-color:#fff;background:red"},
      {"--a:;--b: {c:0.50;  d} ", "--a: ;--b:{c:0.50;  d}"},
  });
  // 1.5.0px is two numbers, 1.5 and .0px. Shortening the second to 0px would fuse them into
  // 1.50px.
  expect_unchanged({
      "width:calc(1px + -2px)", "nav-up:#aabbcc", "--a:#ffffff", "a:1.5.0px", R"(color:red\9)",
      "content:'a;  0.50'", "a:url(b;c)", R"(a\ b:c)", "unicode-range:U+0025-00FF",
  });
}

TEST_F(Declarations, AreRefusedWhenOneIsMalformed) {
  // A parser that recursed once for each bracket without a limit would exhaust the stack on this.
  const std::string deep = "a:" + std::string(100'000, '(') + std::string(100'000, ')');
  // CSS closes open strings and brackets by itself at the end of the input. Here such a text is
  // refused as a whole, so nothing unclosed is printed.
  for (const std::string_view text : std::initializer_list<std::string_view>{
      "fill:red;stroke", "*zoom:1", ":a", "a:b}", "a:b)", "a:hover{}", "a:'b", "a:f(b", "a:(]",
      "fill:url(#a", "a:b\\", "a:\\\n", deep,
  }) {
    EXPECT_FALSE(parse_css<DeclarationBlock>(text, arena).has_value()) << text.substr(0, 80);
  }
}

// An earlier value goes when the later one is sure to replace it, and the survivor keeps the later
// place. Normal and important values are compared apart, so fill:none stays beside
// fill:tan!important. Since context-fill isn't known to every renderer, the nearest fallback, tan,
// stays and red goes.
TEST_F(Declarations, LoseWhatEveryRendererOverrides) {
  expect_minified({
      {"fill:red;a:b;opacity:1;fill:tan;opacity:0", "a:b;fill:tan;opacity:0"},
      {"fill:red!important;fill:tan!important;fill:none", "fill:none;fill:tan!important"},
      {"fill:red;fill:tan;fill:context-fill", "fill:tan;fill:context-fill"},
      {"cursor:grab;cursor:grab", "cursor:grab"},
      {"display:none;font-size:1em;display:inline;font-size:2px", "display:inline;font-size:2px"},
  });
  // A renderer that doesn't know the later value falls back on the earlier one, so dropping
  // fill:red before fill:lab(50% 0 0) could change the picture.
  expect_unchanged({
      "fill:red;fill:var(--a)", "fill:inherit;fill:red", "fill:red;fill:lab(50% 0 0)", "a:b;a:c",
      "stroke-linejoin:round;stroke-linejoin:arcs", "stroke-width:2;stroke-width:-1",
      "font-size:9px;font-size:2cqw", "display:-webkit-box;display:flex",
      "text-decoration:underline;text-decoration:underline wavy",
  });
}
// clang-format on

TEST_F(Declarations, OfferEveryUrlImportantFirst) {
  DeclarationBlock block = read(
      "fill:url(#a) red;--x:f(url('#b'),'url(#no)') URL(#keep);filter:blur() url(#c);"
      "mask:url(#d);marker:url(#e)!important");
  std::string seen;
  // The important marker comes first though it is written last. The url inside the quoted string
  // isn't offered, because it is text and no reference.
  read_urls(block, arena, [&](const Url& url) { seen += url.text; });
  EXPECT_EQ(seen, "#e#a#b#keep#c#d");

  // URLs left alone keep their spelling, as URL(#keep) shows, and a changed one stays quoted if it
  // was quoted before.
  visit_urls(block, arena, [](Url& url) {
    if (url.text != "#keep") url.text = "#z";
  });
  EXPECT_EQ(to_string(block, true),
            "fill:url(#z) red;--x:f(url(\"#z\"),'url(#no)') URL(#keep);filter:blur()url(#z);"
            "mask:url(#z);marker:url(#z)!important");
}

// The word red counts as a colour where the property takes colours, but in animation-name it is a
// name. When #fff after 1px becomes a word, a space has to be added, or the two would read as one
// unit.
TEST_F(Declarations, OfferEveryColourButNoOtherWord) {
  DeclarationBlock block =
      read("color:red;fill:none;stroke:url(#a) red;stop-color:red;animation-name:red;a:1px#fff");
  visit_colors(block, arena, [](Color& color) { color = Color{CurrentColor{}}; });
  EXPECT_EQ(to_string(block, true),
            "color:currentColor;fill:none;stroke:url(#a) currentColor;stop-color:currentColor;"
            "animation-name:red;a:1px currentColor");
}

}  // namespace
}  // namespace zuph::css
