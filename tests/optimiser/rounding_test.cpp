/*
 * Checks how numbers in attributes are rounded and absolute lengths turned into px, and where a
 * job must hold back because the lost digits would show. One job takes single values, the other
 * lists, and the same list is run through both to pin down which of them touches it.
 */
#include "optimiser/job_testing.hpp"
#include "optimiser/jobs/cleanup_list_of_values.hpp"
#include "optimiser/jobs/cleanup_numeric_values.hpp"

namespace zuph::optimiser {
namespace {

TEST(CleanupNumericValues, RoundsAndConvertsSingleValues) {
  // Three decimals are kept by default: 10mm is 10 * 96 / 25.4 = 37.7953, written 37.795, and 12pt
  // is exactly 16. `em` and `%` have no fixed size in px, so they keep their unit.
  expect_rewrites(
      CleanupNumericValues{},
      {
          {R"(<rect x="10mm" y="12pt" width="2.34567em" height="50.12345%" rx="1.23456" ry="12.3456%"/>)",
           R"(<rect x="37.795" y="16" width="2.346em" height="50.123%" rx="1.23456" ry="12.346%"/>)"},
          {R"(<symbol viewBox="0 0 100.12345 50.55555"/>)",
           R"(<symbol viewBox="0 0 100.123 50.556"/>)"},
          {R"(<polygon points="1.23456 2.34567" opacity=".12345"/>)",
           R"(<polygon points="1.235 2.346" opacity=".123"/>)"},
          {R"(<marker markerWidth="1.23456" markerHeight="1.23456mm"/>)",
           R"(<marker markerWidth="1.235" markerHeight="1.23456mm"/>)"},
      });
  // Halves round away from zero: -1.5 gives -2.
  expect_rewrites(CleanupNumericValues{{.float_precision = 0, .convert_to_px = false}},
                  {{R"(<rect x="-1.5" width="2.5mm"/>)", R"(<rect x="-2" width="3mm"/>)"}});
  expect_error(CleanupNumericValues{{.float_precision = 6}}, "<g/>",
               "The float-precision `6` is larger than the maximum of 5");
}

TEST(CleanupNumericValues, KeepsDigitsThatShow) {
  // Three decimals would turn a width of .0004 into 0, and under `scale(1000)` the step from
  // .12345 to .123 becomes .45 units. The gradient ends 5.0001 and 5.0004 would both become 5,
  // leaving no distance between them.
  expect_unchanged(
      CleanupNumericValues{},
      {
          R"(<rect x="3e38" width=".0004" stroke-width=".0014"/>)",
          R"(<svg viewBox="0 0 .12345 .1"><circle cx=".01234" r=".1"/></svg>)",
          R"svg(<g transform="scale(1000)"><circle cx=".12345"/></g>)svg",
          R"(<clipPath clipPathUnits="objectBoundingBox"><rect x=".12345"/></clipPath>)",
          R"(<linearGradient x1="5.0001" x2="5.0004" y1="2" y2="2"/>)",
          R"(<linearGradient x1=".4996" x2=".5004"/>)",
          R"(<pattern x=".0014" width=".33333"/>)",
          R"(<filter><feTurbulence baseFrequency=".1234"/><feComposite k1=".0004"/></filter>)",
      });
}

TEST(CleanupListOfValues, AloneRoundsLists) {
  constexpr std::string_view kLists =
      R"(<text x="1.23456 2.34567" stroke-dasharray="1.23456 10mm" enable-background="new .12345 0 9 9"/>)";
  expect_unchanged(CleanupNumericValues{}, {kLists});
  expect_rewrites(
      CleanupListOfValues{},
      {{kLists,
        R"(<text x="1.235 2.346" stroke-dasharray="1.235 37.795" enable-background="new .123 0 9 9"/>)"}});
}

}  // namespace
}  // namespace zuph::optimiser
