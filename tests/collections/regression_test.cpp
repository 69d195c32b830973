// Values that the fuzzers found to be written wrongly.

#include <string_view>

#include <gtest/gtest.h>

#include "collections/attribute/attr.hpp"

namespace zuph::collections {
namespace {

// Parses attribute texts, compares each with the exact text it should be written as, then parses
// that text again and expects it to be typed, or left unparsed, just as the first was.
TEST(Regression, ValuesAreWrittenSoThatTheyReadAgain) {
  const struct {
    AttrId id;
    std::string_view text;
    std::string_view written;
  } cases[] = {
      {AttrId::Font, "0ex a", "0 a"},
      {AttrId::Begin, "a-b-0s", "a-b-0s"},
      {AttrId::Media, " \\a0,a0", "\u00a0, a0"},
  };
  parse::Arena arena;
  for (const auto& [id, text, written] : cases) {
    const Attr attr = Attr::parse(id, text, arena);
    EXPECT_EQ(attr.to_value_string(), written);
    EXPECT_EQ(Attr::parse(id, written, arena).is_unparsed(), attr.is_unparsed()) << text;
  }
}

}  // namespace
}  // namespace zuph::collections
