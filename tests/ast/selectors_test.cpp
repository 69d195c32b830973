/*
 * Checks selector matching at three levels: `Select` walks a tree and yields matches, `Matcher`
 * judges one selector against one element, and `SelectorIndex` narrows down which selectors are
 * worth judging. Results are mostly compared as strings of one-letter ids, which show both the set
 * and its order. Random trees are checked against a plain recursive matcher, and large ones guard
 * the running time. An index may offer too much but must offer each match exactly once.
 */
#include <algorithm>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ast/selectors/select.hpp"
#include "ast/selectors/selector_index.hpp"
#include "ast/selectors/simple_selectors.hpp"
#include "ast/support.hpp"
#include "css/input.hpp"
#include "css/style_sheet.hpp"

namespace zuph::ast {
namespace {

using Cases = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// Small details here decide cases below: the mixed case of `viewBox` and `Top`, the trailing zero
// of `1.50`, the blank in `p` against the comment in `a`, the double space in a class, and a `div`
// outside SVG. The ids must stay one letter long, since the tests join them without a separator.
constexpr std::string_view kSample = R"(
<svg id="s" xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
     viewBox="0 0 1 1">
  <g id="g" class="a-b c"><rect id="r" x="1.50"/><use id="u" xlink:href="#r"/><rect id="q"/></g>
  <clipPath id="p"> </clipPath>
  <a id="a" target="Top"><!----></a>
  <div xmlns="http://www.w3.org/1999/xhtml" id="d" class="x  c"/>
</svg>)";

std::string repeat(std::string_view text, int times) {
  std::string out;
  while (times-- > 0) out += text;
  return out;
}

std::unique_ptr<Document> svg(const std::string& content) {
  return test::load(R"(<svg xmlns="http://www.w3.org/2000/svg">)" + content + "</svg>");
}

std::vector<Element> select(const Node& root, std::string_view query) {
  // The arena backs the parsed selectors, so it has to outlive the loop. The elements returned
  // belong to the caller's tree and may outlive it.
  parse::Arena arena;
  const css::SelectorList selectors = parse_selectors(query, arena).value();
  std::vector<Element> found;
  for (Select select(root, selectors); const auto element = select.next();) {
    found.push_back(*element);
  }
  return found;
}

std::string selected_ids(const Node& root, std::string_view query) {
  std::string ids;
  for (const Element element : select(root, query)) ids += selectable_id(element);
  return ids;
}

TEST(Select, YieldsMatchesLevelByLevel) {
  const auto document = test::load(kSample);
  // Order follows the tree and not the query: `[id=R i]` comes first in its list, but `a` lies one
  // level above `r`, so the result is `ar`. For `g > :nth-last-child(odd)`, `r` is third from the
  // end and `q` first, while `u` is second and drops out.
  for (const auto& [query, ids] : Cases{
           {"*", "sgpadruq"},
           {"RECT, clipPath, [viewBox]", "sprq"},
           {"clippath, [viewbox], #R, .C, |g, :host(*), :scope, :scope > svg", ""},
           {".c", "gd"},
           {"#d, *|use", "du"},
           {"[id=R i], [id=Q], [target=top], [x='1.5']", "ar"},
           {"[target=top s], [class~=''], [class^=''], [class$=''], [class*=''], [href]", ""},
           {"[class|=a][class~=c][class^=a][class$=' c'][class*=b], [*|href]", "gu"},
           // As Chromium reads it: a blank text fills `p`, and a comment leaves `a` empty.
           {":root, :empty:not(g *)", "sad"},
           {"svg rect + *, g ~ a, svg > rect", "au"},
           {"g > :first-child, :last-child, :only-child", "sdrq"},
           {"g > :first-of-type", "ru"},
           {"g > :last-of-type:not(:only-of-type)", "q"},
           {"g > :only-of-type", "u"},
           {"svg > :nth-child(-n+2), g > :nth-last-child(odd)", "gprq"},
           {":nth-of-type(2), :nth-last-of-type(2)", "rq"},
       }) {
    EXPECT_EQ(selected_ids(document->root(), query), ids) << query;
  }
  // The node given is what `:scope` stands for, but the search starts below it, so `s` itself is
  // not found.
  EXPECT_EQ(selected_ids(test::by_id(*document, "s"), ":scope, :scope > g"), "g");
}

TEST(Select, RefusesWhatTheTreeCannotDecide) {
  parse::Arena arena;
  for (const std::string_view query : {"", "-1", "a{", ":hover", "::before", ":is(a)", ":has(a)",
                                       ":not(:link)", ":nth-child(1 of a)", "x|a", "[x|a]", "&"}) {
    EXPECT_FALSE(parse_selectors(query, arena)) << query;
  }
  EXPECT_EQ(parse_selectors("a,\n b:hover", arena).error(),
            R"(ParseError { kind: UnsupportedPseudoClassOrElement(":hover"), )"
            "location: { line: 2, column: 2 } }");

  // The style sheet parser accepts `:hover`, so selectors taken from a sheet need this separate
  // check, which names both the culprit and the whole list.
  const auto sheet = css::parse_css<css::StyleSheet>("rect,a:hover{}", arena);
  EXPECT_EQ(SelectorError::check(sheet->rules[0].as<css::StyleRule>()->selectors)->to_string(),
            R"(UnsupportedPseudoClassOrElement(":hover") for "rect, a:hover")");
}

TEST(Matcher, MayMatchErrsOnTheSideOfMatching) {
  const auto document = test::load(kSample);
  // An undecided part stays undecided under negation, so both `:not(:hover)` and
  // `:not(:not(:focus))` let `r` and `q` through. What can be decided still excludes: `:not(#r,
  // :hover)` drops `r`. For a nested rule the parent counts as a possible match, though no `x`
  // exists.
  for (const auto& [text, ids] : Cases{
           {"g:hover > rect::before{}", "rq"},
           {"rect:not(:hover):not(:not(:focus)){}", "rq"},
           {"rect:not(#r, :hover){}", "q"},
           {":is(a, use):has(b), :nth-child(9 of #p){}", "upa"},
           {"x{> use, & + a{}}", "ua"},
           {"@namespace l 'http://www.w3.org/1999/xlink'; [l|href]{}", "u"},
           {"@namespace 'http://www.w3.org/1999/xhtml'; .c, *|a{}", "ad"},
       }) {
    const auto sheet = css::parse_css<css::StyleSheet>(text, document->arena());
    // The last rule is the one under test, as `@namespace` rules come before it; the next line
    // steps into a nested rule if there is one.
    const auto* rule = sheet->rules.back().as<css::StyleRule>();
    if (!rule->rules.empty()) rule = rule->rules.back().as<css::StyleRule>();
    Matcher matcher;
    std::string found;
    for (const Element element : document->root().descendants()) {
      const auto may_match = [&](const auto& one) { return matcher.may_match(one, element); };
      if (std::ranges::any_of(rule->selectors, may_match)) found += selectable_id(element);
    }
    EXPECT_EQ(found, ids) << text;
  }
}

/// The definition of the combinators, with no short cuts, for compounds of one class.
bool matches_by_definition(std::span<const css::Component> parts, Element element) {
  using enum css::Combinator;
  // Compares the whole attribute, and without a null check, so each element must carry a `class`
  // of exactly one name.
  if (element.find_local("class")->to_value_string() !=
      std::get<css::ClassSelector>(parts.back()).name) {
    return false;
  }
  if (parts.size() == 1) return true;
  const auto combinator = std::get<css::Combinator>(parts[parts.size() - 2]);
  const auto step = [&](Element from) {
    const bool goes_up = combinator == Descendant || combinator == Child;
    return goes_up ? from.parent_element() : from.previous_element_sibling();
  };
  // Descendant and later-sibling combinators try each candidate in turn. For `.a > .b .c`, a near
  // `.b` without an `.a` parent does not end the search, as one further up may have it.
  for (auto other = step(element); other; other = step(*other)) {
    if (matches_by_definition(parts.first(parts.size() - 2), *other)) return true;
    if (combinator == Child || combinator == NextSibling) break;
  }
  return false;
}

TEST(Matcher, ShortCutsAndTheIndexLoseNoMatch) {
  std::mt19937 random(1);
  // Of the 21 letters 14 are `a` and only one each is `c` and `d`, so common and rare classes both
  // occur.
  const auto name = [&] { return "aaaaaaaaaaaaaabbbbbcd"[random() % 21]; };
  const auto tree = [&](const auto& self, int depth) -> std::string {
    std::string text = std::string("<g class='") + name() + "'>";
    // The root always has 40 children; below it one element in 20 does, down to depth 3. That
    // averages two children each, or levels of about 40, 80, 160 and 320.
    const bool is_parent = depth == 0 || (depth < 4 && random() % 20 == 0);
    for (int i = 0; is_parent && i < 40; ++i) text += self(self, depth + 1);
    return text + "</g>";
  };
  const auto document = test::load(tree(tree, 0));
  std::string query = ".a";
  // One separator in six is a comma, which makes about a hundred selectors of some six compounds
  // each.
  for (int i = 0; i < 600; ++i) query += {" >+~~,"[random() % 6], '.', "aabcd"[random() % 5]};
  const auto selectors = parse_selectors(query, document->arena()).value();

  SelectorIndex index;
  for (std::size_t i = 0; i < selectors.size(); ++i) index.add(selectors[i], i);
  std::vector<Element> elements = document->root().breadth_first();
  // One matcher serves all the elements, so the shuffle makes sure that its answers do not depend
  // on meeting parents or earlier siblings first.
  std::shuffle(elements.begin(), elements.end(), random);
  Matcher matcher;
  for (const Element element : elements) {
    std::vector<int> hits(selectors.size());
    index.visit_candidates(
        element, [&](std::size_t i) { hits[i] += matcher.matches(selectors[i], element); });
    for (std::size_t i = 0; i < selectors.size(); ++i) {
      // A candidate that does not match adds nothing, but a match offered twice would count 2 and
      // fail as surely as one that was missed.
      ASSERT_EQ(hits[i], matches_by_definition(selectors[i].components, element)) << i;
    }
  }
}

// Each of these would run for minutes, or for ever, if it were quadratic or exponential.
TEST(Matcher, StaysFastOnDeepAndWideTrees) {
  const auto deep = svg(repeat("<g>", 200) + repeat("</g>", 200));
  // No `a` exists, so plain backtracking would try each way to pick 40 of up to 200 ancestors
  // before giving up.
  EXPECT_EQ(select(deep->root(), "a" + repeat(" g", 40)).size(), 0);
  EXPECT_EQ(select(deep->root(), repeat(":not(", 8) + "a" + repeat(" g)", 8) + ":empty").size(), 0);

  const auto wide = svg("<a/>" + repeat("<g/>", 30'000));
  // An even place from the end means an odd one from the start, which 15,000 of the `g` have. The
  // first of them has no `g` before it, which leaves 14,999.
  EXPECT_EQ(select(wide->root(), "a ~ g ~ g:nth-last-of-type(even), b ~ g").size(), 14'999);
}

TEST(SelectorIndex, OffersFewCandidates) {
  std::string query = "path";
  for (int i = 0; i < 1000; ++i) {
    // `path` is selector 0, and round `i` adds numbers `2i + 1` and `2i + 2`, so `g500` and `k500`
    // belong to 1001 and 1002.
    query += ",#g" + std::to_string(i) + " path,.k.k" + std::to_string(i);
  }
  const auto document = svg("<g id='g500'><path id='p' class='k k500 k'/></g>");
  const auto selectors = parse_selectors(query, document->arena()).value();
  SelectorIndex index;
  for (std::size_t i = 0; i < selectors.size(); ++i) index.add(selectors[i], i);

  std::vector<std::size_t> candidates;
  index.visit_candidates(test::by_id(*document, "p"), [&](auto i) { candidates.push_back(i); });
  // Filing by `path` or `.k` alone would offer a thousand or more. The repeated `k` in the class
  // must not offer a selector twice either.
  EXPECT_LT(candidates.size(), 12);
  for (const std::size_t i : {0, 1001, 1002}) EXPECT_EQ(std::ranges::count(candidates, i), 1);
}

// `[name=value]` is filed under its value, so the index must read values as the matcher does.
TEST(SelectorIndex, OffersEveryMatchOfAnAttributeValue) {
  const auto document = test::load(kSample);
  const auto selectors =
      parse_selectors(
          "[x='1.5'], [x='1.50'], [id=R i], [id=r], [id=R], [target=top], [target=Top s], "
          "[viewBox='0 0 1 1'], [viewbox='0 0 1 1'], g [class='a-b c'], [class='x  c'], "
          "[*|href='#r'], [href='#r'], [id=q][id=r], [id=q]:not([id=r]), [id=s] > [id=g] > *",
          document->arena())
          .value();
  SelectorIndex index;
  for (std::size_t i = 0; i < selectors.size(); ++i) index.add(selectors[i], i);

  Matcher matcher;
  int matches = 0;
  for (const Element element : document->root().breadth_first()) {
    std::vector<int> offers(selectors.size());
    index.visit_candidates(element, [&](std::size_t i) { ++offers[i]; });
    for (std::size_t i = 0; i < selectors.size(); ++i) {
      if (!matcher.matches(selectors[i], element)) continue;
      ++matches;
      EXPECT_EQ(offers[i], 1) << i << " on " << selectable_id(element);
    }
  }
  // The fixed total keeps the loop from passing merely because nothing matched. The last selector
  // alone gives three of the matches: `r`, `u` and `q`.
  EXPECT_EQ(matches, 11);
}

}  // namespace
}  // namespace zuph::ast
