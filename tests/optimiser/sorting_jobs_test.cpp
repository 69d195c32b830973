#include "optimiser/job_testing.hpp"
#include "optimiser/jobs/sort_attrs.hpp"
#include "optimiser/jobs/sort_defs_children.hpp"

namespace zuph::optimiser {
namespace {

// clang-format off
TEST(SortAttrs, OrdersByRankThenListThenName) {
  constexpr std::string_view kInput =
      R"(<svg xmlns:xlink="http://www.w3.org/1999/xlink" xmlns="http://www.w3.org/2000/svg" fill-rule="evenodd" fill="red" d="" id="a" stroke-width="2" xlink:href="#a" data-x="" class="b"/>)";
  EXPECT_EQ(output_of(SortAttrs{}, kInput),
      R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" xlink:href="#a" id="a" fill="red" fill-rule="evenodd" stroke-width="2" d="" class="b" data-x=""/>)");
  EXPECT_EQ(output_of(SortAttrs{.order = std::vector<std::string>{"stroke", "d"}, .xmlns_order = XMLNSOrder::Alphabetical}, kInput),
      R"(<svg xmlns:xlink="http://www.w3.org/1999/xlink" xmlns="http://www.w3.org/2000/svg" xlink:href="#a" stroke-width="2" d="" class="b" data-x="" fill="red" fill-rule="evenodd" id="a"/>)");
}

TEST(SortAttrs, KeepsTheOrderOfAnElementWithAValueHeldAsWritten) {
  expect_unchanged(SortAttrs{}, {
      R"(<radialGradient fy=".4" fx=""/>)",
      R"svg(<rect y="1" x="calc(1)"/>)svg",
  });
}

TEST(SortDefsChildren, OrdersByFrequencyThenLengthThenName) {
  expect_rewrites(SortDefsChildren{}, {
      {R"(<defs><filter/><g id="b"/><!--a--><marker/><clipPath/><g id="a"/></defs>)",
       R"(<defs><!--a--><g id="b"/><g id="a"/><clipPath/><marker/><filter/></defs>)"},
  });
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
