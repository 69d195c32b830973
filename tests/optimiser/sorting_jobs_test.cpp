/*
 * Checks the order in which one job writes attributes and another the children of `defs`. Expected
 * outputs are spelled out in full, since the order is the whole result. Both jobs have cases where
 * they leave an element alone, because a value is held as written or because the order of the
 * children carries meaning.
 */
#include "optimiser/job_testing.hpp"
#include "optimiser/jobs/sort_attrs.hpp"
#include "optimiser/jobs/sort_defs_children.hpp"

namespace zuph::optimiser {
namespace {

// clang-format off
TEST(SortAttrs, OrdersByRankThenListThenName) {
  constexpr std::string_view kInput =
      R"(<svg xmlns:xlink="http://www.w3.org/1999/xlink" xmlns="http://www.w3.org/2000/svg" fill-rule="evenodd" fill="red" d="" id="a" stroke-width="2" xlink:href="#a" data-x="" class="b"/>)";
  // Declarations lead, then the prefixed `xlink:href`, `id` and the listed names; `class` and
  // `data-x` are in no list and follow by name.
  EXPECT_EQ(output_of(SortAttrs{}, kInput),
      R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" xlink:href="#a" id="a" fill="red" fill-rule="evenodd" stroke-width="2" d="" class="b" data-x=""/>)");
  // `stroke-width` goes with the listed `stroke`. `fill` and `id` lose their rank and fall in with
  // the rest by name, where `xmlns` comes last.
  EXPECT_EQ(output_of(SortAttrs{.order = std::vector<std::string>{"stroke", "d"}, .xmlns_order = XMLNSOrder::Alphabetical}, kInput),
      R"(<svg xlink:href="#a" xmlns:xlink="http://www.w3.org/1999/xlink" stroke-width="2" d="" class="b" data-x="" fill="red" fill-rule="evenodd" id="a" xmlns="http://www.w3.org/2000/svg"/>)");
}

// Out of front mode a declaration ranks as any attribute with its prefix, or without one, as the
// user asked; the text then reads back with the declarations first, and sorts again as it was.
TEST(SortAttrs, PutsDeclarationsAmongTheOthersOutOfFrontMode) {
  constexpr std::string_view kInput =
      R"(<svg fill="red" d="" id="a" stroke-width="2" xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" xlink:href="#a" class="b" data-x=""><svg:rect xmlns:svg="http://www.w3.org/2000/svg" svg:y="1" x="1" xlink:title="a"/></svg>)";
  for (const XMLNSOrder order : {XMLNSOrder::Alphabetical, XMLNSOrder::Napi}) {
    EXPECT_EQ(output_of(SortAttrs{.xmlns_order = order}, kInput),
        R"(<svg xlink:href="#a" xmlns:xlink="http://www.w3.org/1999/xlink" id="a" fill="red" stroke-width="2" d="" class="b" data-x="" xmlns="http://www.w3.org/2000/svg">)"
        R"(<rect xlink:title="a" xmlns:svg="http://www.w3.org/2000/svg" x="1" svg:y="1"/></svg>)");
  }
}

// `xmlns:a` is sorted as a prefixed attribute of the name `a`.
TEST(SortAttrs, RanksDeclarationsAsPrefixedNamesOutOfFrontMode) {
  // The prefixes of `p:x` and `a:y` play no part: `x` comes before `y`, then the two declarations
  // follow as `a` and `p`.
  expect_rewrites(SortAttrs{.xmlns_order = XMLNSOrder::Alphabetical}, {
      {R"(<g xmlns:p="urn:p" p:x="1" fill="red" xmlns:a="urn:a" a:y="2"/>)",
       R"(<svg xmlns="http://www.w3.org/2000/svg"><g p:x="1" a:y="2" xmlns:a="urn:a" xmlns:p="urn:p" fill="red"/></svg>)"},
  });
}

TEST(SortAttrs, KeepsTheOrderOfAnElementWithAValueHeldAsWritten) {
  // Sorting would put `x` before `y`, as in the tests above, but a single held value keeps the
  // whole element as it is.
  expect_unchanged(SortAttrs{}, {
      R"(<radialGradient fy=".4" fx=""/>)",
      R"svg(<rect y="1" x="calc(1)"/>)svg",
  });
}

TEST(SortDefsChildren, OrdersByFrequencyThenLengthThenName) {
  // `g` occurs twice and leads, and its two elements keep their order, `b` before `a`. The others
  // occur once, so the longer name comes first, and `marker` and `filter`, both of six letters, go
  // in reverse order of name. The comment moves to the front.
  expect_rewrites(SortDefsChildren{}, {
      {R"(<defs><filter/><g id="b"/><!--a--><marker/><clipPath/><g id="a"/></defs>)",
       R"(<defs><!--a--><g id="b"/><g id="a"/><clipPath/><marker/><filter/></defs>)"},
  });
  // With two elements of one id, the order decides which of them a reference finds. Swapping the
  // sheets would change which fill wins, and `g+rect` needs its pair side by side.
  expect_unchanged(SortDefsChildren{}, {
      R"(<defs><g id="a"/><rect id="a"/></defs>)",
      "<defs><g><style>a{fill:red}</style></g><style>a{fill:tan}</style></defs>",
      R"(<defs><g><style xmlns="http://www.w3.org/1999/xhtml">a{fill:red}</style></g><style>a{fill:tan}</style></defs>)",
      "<style>g+rect{fill:red}</style><defs><g/><rect/></defs>",
  });
}
// clang-format on

}  // namespace
}  // namespace zuph::optimiser
