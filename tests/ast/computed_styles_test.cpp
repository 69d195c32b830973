/*
 * Loads small SVG documents and compares the computed value of one property on the element `t`
 * with an expected text. `computed` folds each outcome into a string, so that a table row can
 * expect a value, none, an unknown or dynamic one, or a failure. The first test goes through the
 * cascade case by case, and the second repeats parts of it with recurring selectors and longer
 * lists of rules.
 */
#include <string>

#include <gtest/gtest.h>

#include "ast/context.hpp"
#include "ast/support.hpp"

namespace zuph::ast {
namespace {

/// The value on the element with the id `t`: its text, `?` when unknown, `~` when dynamic.
std::string computed(const std::string& content, AttrId id) {
  const auto document = test::load("<svg>" + content + "</svg>");
  Context context(*document);
  const auto styles = context.styles(test::by_id(*document, "t"));
  // The styles can fail before a property is asked for: `a:hover{stroke:red}` ends here although
  // the row wants `fill`.
  if (!styles) return "selector error";
  const ComputedValue value = styles->get(id);
  if (!value) return "";
  // Comes before the value is read, so `fill="tan"` under a `g:hover` rule gives `~` and not
  // `tan`.
  if (value.is_dynamic()) return "~";
  if (value.attribute) return value.attribute->to_value_string();
  if (!value.declaration || value.declaration->tokens()) return "?";
  return css::to_string(value.declaration->value, true);
}

TEST(ComputedStyles, FollowTheCascade) {
  const struct {
    const char* content;
    const char* expected;
    AttrId id = AttrId::Fill;
  } cases[] = {
      {R"(<g id="t"/>)", ""},
      {R"(<g fill="red"><g><g id="t"/></g></g>)", "red"},
      {R"(<g opacity=".5"><g id="t"/></g>)", "", AttrId::Opacity},
      {R"(<g id="t" fill="red" style="fill:tan;fill:gold"/>)", "gold"},
      {R"(<style>#t{fill:red}g{fill:tan}</style><g id="t"/>)", "red"},
      {R"(<style>g{fill:red}</style><style>g{fill:tan}</style><g id="t"/>)", "tan"},
      {R"(<style>g{fill:red!important}</style><g id="t" style="fill:tan"/>)", "red"},
      {R"(<style>a{fill:red}</style><a fill="tan"><g id="t"/></a>)", "red"},
      {R"(<style>@media print{a{fill:red}}</style><a><g id="t"/></a>)", "~"},
      {R"(<style>@supports (a:b){g:hover{fill:red}}</style><g id="t" fill="tan"/>)", "~"},
      {R"(<style media="print">g{fill:red}</style><g id="t"/>)", "~"},
      {R"(<style>svg{g{fill:red}}</style><g id="t"/>)", "~"},
      {R"(<style>@keyframes k{to{fill:red}}g{animation:k 1s}</style><g id="t"/>)", "~"},
      {R"(<style>@keyframes k{to{fill:red}}a{animation:k 1s}</style><g id="t"/>)", ""},
      {R"(<style>g{fill:red}}</style><g id="t" fill="tan"/>)", "~"},
      {R"(<style>@import "a.css";</style><g id="t"/>)", "~"},
      {R"(<g style="fill:red;stroke"><g id="t"/></g>)", "~"},
      {R"(<g fill="red"><set attributeName="fill"/><g id="t"/></g>)", "~"},
      {R"x(<g id="t" fill="red" style="fill:var(--a)"/>)x", "?"},
      {R"x(<g style="marker:url(#m)"><g id="t"/></g>)x", "?", AttrId::MarkerEnd},
      {R"(<g id="t" style="mask-image:none"/>)", "?", AttrId::Mask},
      {R"(<style>a:hover{stroke:red}</style><g id="t"/>)", "selector error"},
  };
  // Rows that name no property ask for `fill`, the default of the member.
  for (const auto& [content, expected, id] : cases) {
    EXPECT_EQ(computed(content, id), expected) << content;
  }
}

std::string repeated(const std::string& text, int count) {
  std::string all;
  for (int i = 0; i < count; ++i) all += text;
  return all;
}

// Rules that repeat a selector are tested as one, and long lists of rules remember their answers.
TEST(ComputedStyles, FollowTheCascadeThroughRepeatedSelectors) {
  // The copies all say `tan`, so another result shows that a rule outside the run, or the `style`
  // attribute, has won.
  const std::string eight_tan = repeated("g{fill:tan}", 8);
  const struct {
    std::string content;
    const char* expected;
  } cases[] = {
      {R"(<style>.a{fill:red}.b{fill:tan}.a{fill:gold}</style><g id="t" class="a b"/>)", "gold"},
      {R"(<style>.a{fill:red}.b{fill:tan}.a{fill:gold}.b{fill:red}</style><g id="t" class="b a"/>)",
       "red"},
      {"<style>#t{fill:red}" + eight_tan + R"(</style><g id="t"/>)", "red"},
      {"<style>" + eight_tan + R"(</style><g id="t" style="fill:gold"/>)", "gold"},
      {"<style>g{fill:red!important}" + eight_tan + R"(</style><g id="t" style="fill:gold"/>)",
       "red"},
      {"<style>@media print{g{fill:red}}" + eight_tan + R"(</style><g id="t"/>)", "~"},
      {"<style>" + eight_tan + R"(g{stroke:red}</style><g><g/></g><g id="t"/>)", "tan"},
  };
  // Rules with one selector keep their own places in the order. With `.a` red, `.b` tan, `.a`
  // gold, the last `.a` wins over `.b` and gives `gold`; one more `.b` after it gives `red`.
  for (const auto& [content, expected] : cases) {
    EXPECT_EQ(computed(content, AttrId::Fill), expected) << content;
  }
}

}  // namespace
}  // namespace zuph::ast
