/*
 * Checks how numbers are read and written: the general parser, the shortest text for doubles and
 * floats, the CSS form, and a reader that matches a browser's single-precision sums. Reading and
 * writing are also tested against each other, since text written for a value has to give back that
 * same value.
 */
#include <bit>
#include <cstdlib>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "parse/browser_float.hpp"
#include "parse/number_text.hpp"
#include "parse/parser.hpp"

namespace zuph::parse {
namespace {

template <class Float>
std::string text_of(Float value) {
  std::string out;
  append_number(out, value);
  return out;
}

TEST(Number, ReadsAsFarAsTheNumberGoes) {
  const struct {
    const char* text;
    double value;
    const char* rest;
  } cases[] = {
      {"  +7 ", 7, " "},  {"1.5.5", 1.5, ".5"},
      {"-.5", -0.5, ""},  {"10em", 10, "em"},
      {"10Ex", 10, "Ex"}, {"1e-3.5", 1e-3, ".5"},
      {"1e-400", 0, ""},  {"0e99999", 0, ""},
      {"\t2", 2, ""},     {"0.1234567890123456789", 0.1234567890123456789, ""},
  };
  for (const auto& [text, value, rest] : cases) {
    Parser parser(text);
    EXPECT_EQ(parser.number(), value) << text;
    EXPECT_EQ(parser.rest(), rest) << text;
  }
  // An e directly before a lower-case m or x is left as the start of a unit, but any other e needs
  // digits after it, so 10eM fails where 10em reads as 10. A no-break space is not skipped as
  // white space. Overflow fails, whereas underflow above gives 0.
  for (const char* text : {"", "\u00a02", ".", "e5", "1e", "1e+", "+-1", "10eM", "1e400", "-"}) {
    EXPECT_FALSE(Parser(text).number()) << text;
  }
  EXPECT_FALSE(Parser("1e39").number32());
}

// Renderers refuse `5.` in path data, transforms, lists and the like, but not in timing values.
TEST(Number, EndsInAPointOnlyInTimingValues) {
  const struct {
    const char* text;
    double timing;
    const char* rest;
  } cases[] = {
      {"5.", 5, ""}, {"-5. 6", -5, " 6"}, {"1..5", 1, ".5"}, {"5.e1", 50, ""}, {"5.s", 5, "s"},
  };
  for (const auto& [text, timing, rest] : cases) {
    Parser svg(text);
    EXPECT_FALSE(svg.number()) << text;
    // A failed read must leave the parser where it was, so that the caller can try another syntax
    // on the same text.
    EXPECT_EQ(svg.rest(), text) << text;
    Parser parser(text);
    EXPECT_EQ(parser.number(NumberSyntax::Timing), timing) << text;
    EXPECT_EQ(parser.rest(), rest) << text;
  }
  EXPECT_EQ(Parser("5.5").number(), 5.5);
  EXPECT_FALSE(Parser(".").number(NumberSyntax::Timing));
}

TEST(NumberText, IsMinimal) {
  // Plain digits give way to an exponent at fixed magnitudes, which differ by type: 1e-6 is
  // already in exponent form as a double but written out as a float. Negative zero loses its sign.
  const std::pair<double, const char*> doubles[] = {
      {-0.0, "0"},
      {100, "100"},
      {-0.25, "-.25"},
      {1e-5, ".00001"},
      {1e-6, "1e-6"},
      {1e16, "1e16"},
      {1.5e-7, "1.5e-7"},
      {1e15, "1000000000000000"},
      {0.1 + 0.2, ".30000000000000004"},
  };
  for (const auto& [value, text] : doubles) EXPECT_EQ(text_of(value), text);
  const std::pair<float, const char*> floats[] = {
      {0.1F, ".1"}, {1e-6F, ".000001"}, {1e-7F, "1e-7"}, {1e13F, "1e13"}, {16777216, "16777216"}};
  for (const auto& [value, text] : floats) EXPECT_EQ(text_of(value), text);
}

TEST(NumberText, CssFormRoundsHalfUpToSixDigits) {
  // Six significant digits are kept, not six decimals: 1234567 becomes 1234570, and 9.999999
  // carries over to 10.
  const std::pair<float, const char*> cases[] = {
      {0.1234567F, ".123457"},
      {1234567, "1234570"},
      {9.999999F, "10"},
      {100000.5F, "100001"},
      {-1.0000001F, "-1"},
      {1e21F, "1e21"},
      {1e20F, "100000000000000000000"},
      {1.234567e25F, "1.23457e25"},
  };
  for (const auto& [value, text] : cases) {
    std::string out;
    append_css_number(out, value);
    EXPECT_EQ(out, text);
  }
}

TEST(NumberText, ReadsBackExactly) {
  std::mt19937_64 random(1);
  for (int i = 0; i < 20000; ++i) {
    // The remainder is taken before the shift, and the random shifts vary the number of digits on
    // both sides of the point.
    const std::string decimal = std::to_string(random() % 1000000 >> random() % 20) + "." +
                                std::to_string(random() >> random() % 64);
    EXPECT_EQ(Parser(decimal).number(), std::strtod(decimal.c_str(), nullptr)) << decimal;
    // Shifting right by two clears the sign and the top exponent bit, so the value is finite, not
    // negative and below 2. NaN, which equals nothing, can't turn up.
    for (const double value : {*Parser(decimal).number(), std::bit_cast<double>(random() >> 2)}) {
      EXPECT_EQ(Parser(text_of(value)).number(), value);
      const auto single = static_cast<float>(value);
      EXPECT_EQ(std::strtof(text_of(single).c_str(), nullptr), single);
    }
  }
}

TEST(BrowserFloat, SumsDigitsInSinglePrecision) {
  // As Chromium reads each, through the SVG DOM.
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"99999999999999999999", 99999993207994710000.0},
      {"100000000000000000000", 100000002004087730000.0},
      {"1e20", 100000002004087730000.0},
      {"123456789012", 123456782336.0},
      {"3.4028235e38", 3.4028232635611926e+38},
      {"1.5e-45", 2.802596928649634e-45},
      {"-0.1234567", -0.12345670163631439},
      {"16777217", 16777216.0},
      {"+007.50", 7.5},
      {"1e-1000", 0.0},
  };
  // Rounding while digits are summed shows in the first two rows: twenty nines and 1e20 are
  // neighbours as decimals but end up as different floats.
  for (const auto& [text, value] : cases) {
    EXPECT_EQ(browser_float(text), static_cast<float>(value)) << text;
  }
  for (const char* text : {"1e39", "0.1e39", "100e37", "", ".", "5.", "1e", "1x", "--1"}) {
    EXPECT_FALSE(browser_float(text)) << text;
  }
  EXPECT_TRUE(reads_alike("07.50", "7.5"));
  EXPECT_FALSE(reads_alike("99999999999999999999", "100000000000000000000"));
  // Text that can't be read is not alike even to itself.
  EXPECT_FALSE(reads_alike("1e39", "1e39"));
}

}  // namespace
}  // namespace zuph::parse
