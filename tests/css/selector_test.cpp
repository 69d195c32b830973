/*
 * Checks that selector lists are parsed strictly, printed in minified and spaced forms that read
 * back as equal lists, and given the right specificity. The tests go through the fixture's read,
 * which gives no value for a refused text. Large generated inputs check that nesting and length
 * are bounded and that specificity doesn't overflow.
 */
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "css/input.hpp"
#include "css/printer.hpp"
#include "css/selector/selector_parser.hpp"

namespace zuph::css {
namespace {

using Case = std::pair<std::string_view, std::string_view>;

class Selectors : public testing::Test {
 protected:
  std::optional<SelectorList> read(std::string_view text) {
    return parse_css(text, arena_, [](Input& input) { return parse_selector_list(input); });
  }

 private:
  parse::Arena arena_;
};

// Zero or fewer times gives the empty string.
std::string repeat(std::string_view text, int times) {
  std::string out;
  while (times-- > 0) out += text;
  return out;
}

// The shorter spelling wins: 2N + 1 becomes odd, and even becomes 2n. Whitespace beside a comment
// is a descendant combinator, while a comment alone joins .a and .b into one compound. In .\31  a
// the first space ends the escape and the second is the combinator, so both must stay.
TEST_F(Selectors, AreMinifiedAndReadBackTheSameInBothForms) {
  for (const auto& [text, minified] : std::initializer_list<Case>{
           {" a  b > c + d ~ e , clipPath#i.c ", "a b>c+d~e,clipPath#i.c"},
           {".a/**/.b /**/ .c/**/ .d", ".a.b .c .d"},
           {"*|a, |b, svg|*, *|*, *", "*|a,|b,svg|*,*|*,*"},
           {"[ a ][a|=b][x|a ~= 'b c' I][*|a^='1'][a$=''s]",
            R"([a][a|=b][x|a~="b c" i][*|a^="1"][a$="" s])"},
           {R"(.\31  a, #a\:b, \2a)", R"(.\31  a,#a\:b,\*)"},
           {"a:HOVER::Before:focus, b:after", "a:hover::before:focus,b:after"},
           {":not( a , .b > c ):is():has(> a, b)", ":not(a,.b>c):is():has(>a,b)"},
           {":nth-child( 2N + 1 of .a, b):nth-of-type(even)",
            ":nth-child(odd of .a,b):nth-of-type(2n)"},
           {":nth-child(-n+3):nth-child(+n-2):nth-child(3n- 1):nth-child(n - 0):nth-child(0n+5)",
            ":nth-child(-n+3):nth-child(n-2):nth-child(3n-1):nth-child(n):nth-child(5)"},
           {":lang( en, 'fr' ):-x-New(a b)::slotted( .a )",
            ":lang(en, 'fr'):-x-New(a b)::slotted(.a)"},
           {"&.a &", "&.a &"},
       }) {
    const auto list = read(text);
    // Stops the test here, because the next lines dereference the list.
    ASSERT_TRUE(list) << text;
    EXPECT_EQ(to_string(*list, true), minified);
    // Compares the parsed lists and not their text, so a printed form that changed the meaning
    // would be caught.
    EXPECT_TRUE(read(to_string(*list, true)) == list) << text;
    EXPECT_TRUE(read(to_string(*list, false)) == list) << text;
  }
}

// Near misses of valid forms: a comment can't stand for a combinator, #1 is no identifier, a~=
// operator can't be split, and 99999999999 doesn't fit in 32 bits. The part "of a" belongs to
// nth-child and not to nth-of-type.
TEST_F(Selectors, RefuseWhatRenderersRefuse) {
  // clang-format off
  for (const std::string_view text : {
           "", "a,", "> a", "a >", "a > > b", "a/**/b", ". a", "#1", ".a*", "a|", ": hover",
           "[a", "[*]", "[a=1]", "[a~ =b]", "[a=b c]", "::before.a", "::before a", ":not()",
           ":not(::before)", ":host(a b)", ":nth-child()", ":nth-child(+ n)", ":nth-child(1.5n)",
           ":nth-child(n 1)", ":nth-child(n+-1)", ":nth-child(n--1)", ":nth-child(99999999999)",
           ":nth-of-type(1 of a)", ":lang(en"}) {
    // clang-format on
    EXPECT_FALSE(read(text)) << text;
  }
}

// 64 nested levels must work, while 100,000 levels, or a flat chain of 100,001 compounds, must be
// refused without exhausting the stack.
TEST_F(Selectors, AreBoundedInDepthAndLength) {
  EXPECT_TRUE(read(repeat(":not(", 64) + "a" + repeat(")", 64)));
  EXPECT_FALSE(read(repeat(":not(", 100'000) + "a" + repeat(")", 100'000)));
  EXPECT_FALSE(read(repeat("a+", 100'000) + "a"));
}

// Ids count from bit 20, classes from bit 10 and types below that, so one integer comparison
// orders them. Each count needs a ceiling: 2000 classes stop at 1023, or they would carry into the
// ids. The functions :not and :is count their strongest argument and :where counts nothing, so the
// fourth case is one id and one class.
TEST_F(Selectors, CarrySpecificity) {
  constexpr Specificity kId = 1 << 20;
  constexpr Specificity kClass = 1 << 10;
  for (const auto& [text, expected] : std::initializer_list<std::pair<std::string, Specificity>>{
           {"* > *|*", 0},
           {"#a b.c[d]:hover::before", kId + 3 * kClass + 2},
           {"a:before", 2},
           {":not(a, #b):where(#c):is(.d, e)", kId + kClass},
           {":nth-child(2 of a, .b)", 2 * kClass},
           {repeat(".a", 2000), 1023 * kClass},
       }) {
    EXPECT_EQ(read(text)->front().specificity(), expected) << text;
  }
}

}  // namespace
}  // namespace zuph::css
