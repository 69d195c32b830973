/*
 * Checks whole style sheets and media queries: parsing, printing in both forms, dropping rules
 * without effect, and visiting the URLs and selectors inside them. Parsing is all or nothing, so
 * one bad construct refuses the entire text and the helper then yields the word refused. Printing
 * in minified form and running the minifier are separate steps: the first shortens spelling and
 * the second removes declarations and rules. The visitor test changes a sheet in place and
 * compares its printed text.
 */
#include "css/style_sheet.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "css/input.hpp"
#include "css/minifier.hpp"
#include "css/printer.hpp"
#include "css/rule_visitors.hpp"

namespace zuph::css {
namespace {

using Cases = std::initializer_list<std::pair<std::string_view, std::string_view>>;

class StyleSheets : public testing::Test {
 protected:
  // T selects the grammar, a full sheet unless told otherwise. The flag affects printing alone, so
  // empty rules still appear in the result until minify_stylesheet is run.
  template <class T = StyleSheet>
  std::string rewritten(std::string_view text, bool minify = true) {
    const auto value = parse_css<T>(text, arena);
    return value ? to_string(*value, minify) : "refused";
  }

  // For texts that must parse, since it takes the value without checking for a refusal.
  StyleSheet read(std::string_view text) { return parse_css<StyleSheet>(text, arena).value(); }

  parse::Arena arena;
};

// The words "all and" can go before a condition, but not after "not", which needs a media type
// there. Mixing and with or at one level is refused, and so is "and(", which CSS reads as the
// start of a function. Conditions are kept nearly as written, down to an escaped line break.
TEST_F(StyleSheets, MediaQueries) {
  for (const auto& [text, minified] : Cases{
           {" ", ""},
           {"SCREEN , not Print, only tv", "screen,not print,only tv"},
           {"all and ( min-width: 10px )  and\n(color)", "(min-width:10px) and (color)"},
           {"not all and (color)", "not all and (color)"},
           {"not (color), (a) or (1px < width)", "not (color),(a) or (1px < width)"},
           {"(a\\\n)", "(a\\\n)"},
           {"screen and (a) or (b)", "refused"},
           {"(a) and (b) or (c)", "refused"},
           {"screen and(color)", "refused"},
           {"screen,", "refused"},
           {"(color", "refused"},
           {"print{}", "refused"},
       }) {
    EXPECT_EQ(rewritten<MediaQueryList>(text), minified) << text;
  }
  EXPECT_EQ(rewritten<MediaQueryList>("print,screen and (a: b)", false),
            "print, screen and (a: b)");
}

// Some escapes have to be added or moved when spaces go. Without its backslash, --> would read as
// the end of an HTML comment, and :url( would start a URL. Declarations after a nested rule stay
// after it, since order decides which one wins. The keyframes name "none" keeps its quotes,
// because the bare word isn't allowed as a name.
TEST_F(StyleSheets, AreWrittenMinifiedAndReadBackTheSame) {
  for (const auto& [text, minified] : Cases{
           {"<!-- @charset 'x'; /* c */ a , b { fill : red ; ; } -->", "a,b{fill:red}"},
           {"a { fill: red; b:hover { top: 0 } > c { top: 0 } fill: tan; @media print { top: 0 } }",
            "a{fill:red;b:hover{top:0}>c{top:0}fill:tan;@media print{top:0}}"},
           {"@media print { -- > a { top: 0 } }", "@media print{\\-->a{top:0}}"},
           {":u\\rl() {}", ":\\url(){}"},
           {"@MEDIA screen and (min-width: 1px) { @media { a { top: 0 } } }",
            "@media screen and (min-width:1px){@media{a{top:0}}}"},
           {"@supports not selector(a :hover) {}", "@supports not selector(a :hover){}"},
           {"@layer a, b; @import url(x.css) layer(a) print; @layer a.b {} @layer {}",
            R"(@layer a, b;@import "x.css" layer(a) print;@layer a.b{}@layer{})"},
           {"@container c (width > 1px) {} @container not style(--a: b  c) {}",
            "@container c (width > 1px){}@container not style(--a: b  c){}"},
           {"@scope (.a) to (> .b) { top: 0; > c { top: 0 } } @starting-style {}",
            "@scope (.a) to (>.b){top:0;>c{top:0}}@starting-style{}"},
           {"@-moz-document url-prefix() { a { top: 0 } }",
            "@-moz-document url-prefix(){a{top:0}}"},
           {"@-webkit-keyframes k { from, 0.5% { top: 0 } 100% {} } @keyframes 'none' {}",
            R"(@-webkit-keyframes k{0%,.5%{top:0}to{}}@keyframes "none"{})"},
           {"@font-face { src: url(a.woff); unicode-range: U+0025-00FF, u+1e00, U+4??; }",
            "@font-face{src:url(a.woff);unicode-range:U+0025-00FF,u+1e00,U+4??}"},
           {"@namespace url(u); @namespace x 'v'; [x|a] {}",
            R"(@namespace "u";@namespace x "v";[x|a]{})"},
           {"@page :first {top:0!important;@top-left{a :b}} @new",
            "@page :first{top:0!important;@top-left{a :b}}@new;"},
       }) {
    EXPECT_EQ(rewritten(text), minified);
    // Minified text must be its own minified form, and the spaced form must lead to the same
    // result, so neither printer may lose anything the other keeps.
    EXPECT_EQ(rewritten(minified), minified);
    EXPECT_EQ(rewritten(rewritten(text, false)), minified);
  }
}

// Browsers would skip the bad part of many of these and go on. Others are complete but lose their
// effect: an @import after a rule is ignored, and x|b uses a prefix no @namespace declared. A
// browser that doesn't know :-moz-focusring drops the rule for a as well.
TEST_F(StyleSheets, AreRefusedWholeRatherThanChanged) {
  for (const std::string_view text : {
           "a{fill:red",
           "a{fill}",
           "a{}}",
           "a{};b{}",
           "fill:red",
           "> a{}",
           "@media print{fill:red}",
           "@media 1{}",
           "@keyframes k{101%{}}",
           "@new a\\",
           "a{}@import 'x';",
           "@media print{@import 'x';}",
           "a,x|b{}",
           "a,b:-moz-focusring{}",
       }) {
    EXPECT_EQ(rewritten(text), "refused") << text;
  }
  std::string deep;
  // Style rules and @media blocks alternate, so the depth limit must hold across both kinds
  // together and not just for each by itself.
  for (int i = 0; i < 100'000; ++i) deep += "a:b{@media{";
  EXPECT_EQ(rewritten(deep), "refused");
}

// Emptiness is judged from the inside out, so a block whose rules all vanish goes too. An empty
// @layer b stays because its name fixes the order of layers, and empty keyframes stay because they
// replace earlier ones of the same name. Once b{} is gone, the declarations on either side of it
// join into one run.
TEST_F(StyleSheets, MinifierDropsOnlyWhatHasNoEffect) {
  for (const auto& [text, minified] : Cases{
           {"a{}@media print{@supports (a:b){b{c{}}}}@layer{}", ""},
           {"a{fill:red;fill:tan;b{}top:0}", "a{fill:tan;top:0}"},
           {"@layer b{a{}}@keyframes k{to{}}", "@layer b{}@keyframes k{to{}}"},
       }) {
    StyleSheet sheet = read(text);
    minify_stylesheet(sheet.rules);
    EXPECT_EQ(to_string(sheet, true), minified);
  }

  StyleSheet sheet = read("a{fill:red}");
  // Parsing can't produce a rule without selectors, but later edits can. It matches nothing, so
  // the printer writes nothing for it even before the minifier removes it.
  sheet.rules.front().as<StyleRule>()->selectors.clear();
  EXPECT_EQ(to_string(sheet, true), "");
  minify_stylesheet(sheet.rules);
  EXPECT_TRUE(sheet.rules.empty());
}

TEST_F(StyleSheets, VisitorsReachEveryDepth) {
  // Each $ becomes the given letter, so one template yields both the input and the expected
  // output. It puts classes in the @scope limits and inside :not, :has and :nth-child, and URLs in
  // a nested rule, a keyframe, a font face and an unknown rule.
  const auto sheet_with = [](char name) {
    std::string text =
        "@scope (.$) to (.$){@media print{:not(:has(.$)){:nth-child(1 of .$){fill:url(#$)}}}}"
        "@keyframes k{to{--v:url(#$)}}@font-face{src:url(#$)}@new{a:f(url(#$))}";
    std::replace(text.begin(), text.end(), '$', name);
    return text;
  };
  const std::string source = sheet_with('a');
  StyleSheet sheet = read(source);
  visit_urls(sheet.rules, arena, [](Url& url) { url.text = "#b"; });
  visit_selectors(sheet.rules, [](Selector& selector) {
    // Selectors nested in arguments count as components to visit as well, which is how the class
    // within :not(:has()) is reached.
    visit_components(selector, [](Component& component) {
      if (auto* found = std::get_if<ClassSelector>(&component)) found->name = "b";
    });
  });
  // This works because the template is already in minified form, so any difference is a name the
  // visitors missed or text they disturbed.
  EXPECT_EQ(to_string(sheet, true), sheet_with('b'));

  std::string urls;
  read_urls(sheet.rules, arena, [&](const Url& url) { urls += url.text; });
  // One #b for each of the four places that hold a URL, read after the change.
  EXPECT_EQ(urls, "#b#b#b#b");
}

}  // namespace
}  // namespace zuph::css
