/*
 * Checks the reading of path data and point lists and the text written for them. Source text is
 * parsed into a Path or a list of points, in some tests joined or rounded, and then written by
 * text_of for comparison. Text that cannot be read is found in the path's rest, behind the
 * commands that were kept.
 */
#include "path/path.hpp"

#include <gtest/gtest.h>

#include "path/precision.hpp"

namespace zuph::path {
namespace {

// Works for a type that has a write overload appending to a string; here those are paths and point
// lists.
template <typename Value>
std::string text_of(const Value& value) {
  std::string text;
  write(value, text);
  return text;
}

// A separator is left out where the next number can't be taken for part of the last: 30.5 already
// has its point, so .5 may follow directly. Flags are single characters, so 1120 in an arc reads
// as 1, 1 and 20.
TEST(Path, IsWrittenInItsShortestText) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {" \n", ""},
      {"M 10,20 L 30.50,0.5 L 0.25 -1", "M10 20 30.5.5.25-1"},
      {"m1 2l3 4L5 6", "m1 2 3 4L5 6"},
      {"M0 0M1 1", "M0 0M1 1"},
      {"M1 .5H1.5 -0 .00005 2e-7.5", "M1 .5H1.5 0 .00005 2e-7.5"},
      {"M1.5.5+1e2-1E21", "M1.5.5 100-1e21"},
      {"M0 0A10 10 0 1120 20a1,1,0,0,1,.5.5", "M0 0A10 10 0 1 1 20 20a1 1 0 0 1 .5.5"},
      {"M1 2,L3\t4 z , m1 1zz ", "M1 2 3 4Zm1 1ZZ"},
      {"M0 0c1 2 3 4 5 6s1 2 3 4q1 2 3 4t1 2v1", "M0 0c1 2 3 4 5 6s1 2 3 4q1 2 3 4t1 2v1"},
  };
  for (const auto& [source, expected] : cases) {
    const Path path = parse_path_data(source);
    EXPECT_EQ(text_of(path), expected);
    EXPECT_EQ(path.rest, std::nullopt) << source;
    // Reading the short text again must give an equal path, which shows that shortening lost
    // nothing.
    EXPECT_EQ(parse_path_data(expected), path) << source;
  }
}

// The rest starts at the first argument of the group that failed, not at the bad number: the flag
// 2 in an arc sends back 1 1 0 2 1 2 2 whole. An error at the very end leaves an empty rest, which
// differs from no rest at all.
TEST(Path, KeepsTheCommandsBeforeAnError) {
  const std::array<std::string_view, 3> cases[] = {
      {"L0 0", "", "0 0"},
      {"0 0 1 1", "", "0 0 1 1"},
      {"M0 0z1 1", "M0 0Z", "1 1"},
      {"M0 0 X", "M0 0", "X"},
      {"M0 0L", "M0 0", ""},
      {"M0 0L,1 1", "M0 0", ",1 1"},
      {"M0 0 1 1,,2 2", "M0 0 1 1", ",2 2"},
      {"M0 0 1\u00a01", "M0 0", "1\u00a01"},
      {"M0 0 1 1 2", "M0 0 1 1", "2"},
      {"M0 0H1e400", "M0 0", "1e400"},
      {"M0 0A1 1 0 2 1 2 2", "M0 0", "1 1 0 2 1 2 2"},
      {"M0 0A1 1 0 1", "M0 0", "1 1 0 1"},
  };
  for (const auto& [source, kept, rest] : cases) {
    const Path path = parse_path_data(source);
    EXPECT_EQ(text_of(path), kept);
    EXPECT_EQ(path.rest, rest);
  }
}

// The source is already in its shortest form, so the output must equal it, across more than 20,000
// characters.
TEST(Path, LongerThanThePrintersBufferSurvives) {
  std::string source = "M0 0";
  for (int i = 0; i < 500; ++i)
    source += "c-1.2345678901234566e-300 1 2 3 4 5.5H" + std::to_string(i);
  EXPECT_EQ(text_of(parse_path_data(source)), source);
}

TEST(Path, CanFollowAnotherOnceItsStartIsAbsolute) {
  Path first = parse_path_data("M0 0h1M9 9");
  Path second = parse_path_data("m5 5 1 1 2 2");
  ASSERT_EQ(first.back().args[0], 9);
  first.pop_back();
  // This has to happen before the append. Left relative, m5 5 would start from the end of h1 and
  // land on 6 5. The pairs after it stay relative and so now need a written l.
  second.make_start_absolute();
  first.append(second);
  EXPECT_EQ(text_of(first), "M0 0h1M5 5l1 1 2 2");
}

TEST(Path, RoundsHalvesAwayFromZeroAndSparesFlags) {
  const auto rounded = [](std::string_view source, int digits) {
    Path path = parse_path_data(source);
    round_commands(path, Precision(digits));
    return text_of(path);
  };
  EXPECT_EQ(rounded("M1.23456-.0004", 3), "M1.235 0");
  // Adding 0.5 to 0.49999999999999994 gives 1 in doubles, so rounding by add and floor would print
  // 1 here.
  EXPECT_EQ(rounded("M-2.5 2.5H.49999999999999994", 0), "M-3 3H0");
  // With -1 digits numbers round to tens: 26 becomes 30 and 5 becomes 10. A flag of 1 rounded
  // likewise would turn into 0.
  EXPECT_EQ(rounded("M0 0A26 26 0 1 1 34 5", -1), "M0 0A30 30 0 1 1 30 10");
}

// A last number without a partner is dropped, as the 7 is here.
TEST(Points, EndAtALetter) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""},
      {" 10,20 30,-40 0.5,0.5 7", "10 20 30-40 .5.5"},
      {"0,0 10,10 M20,20", "0 0 10 10"},
      {"M0 0 1 1", ""},
  };
  for (const auto& [source, expected] : cases) EXPECT_EQ(text_of(parse_points(source)), expected);
}

// librsvg misreads pairs joined by a sign or a point, though not the numbers of one pair so.
TEST(Points, AreWrittenWithASpaceBetweenPairs) {
  EXPECT_EQ(text_of(parse_points("-2,2 -18,2 18,2.5 .5,10 -1-1")), "-2 2 -18 2 18 2.5 .5 10 -1-1");
  // The four numbers are 1, -2, -3.5 and .5; the space falls only between the second and the
  // third.
  EXPECT_EQ(text_of(parse_points("1-2-3.5.5")), "1-2 -3.5.5");
}

}  // namespace
}  // namespace zuph::path
