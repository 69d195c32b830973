/*
 * Checks the parser's scanning of names, list items and quoted strings, and the reading of integer
 * lists with their error messages.
 */
#include "parse/parser.hpp"

#include <string>

#include <gtest/gtest.h>

#include "parse/integer_list.hpp"

namespace zuph::parse {
namespace {

TEST(Parser, ReadsXmlNames) {
  EXPECT_EQ(Parser("a-b.c:d e").ident(), "a-b.c:d");
  EXPECT_EQ(Parser("\u00d6l\u00b7\u00d7").ident(), "\u00d6l\u00b7");
  // The multiplication sign is no name character, though its neighbours in Latin-1 are, and a lone
  // \xc3 is an incomplete UTF-8 sequence.
  for (const char* text : {"", "-a", "\u00d7", "\xc3"}) EXPECT_FALSE(Parser(text).ident()) << text;
}

TEST(Parser, ListItemsHonourEscapes) {
  EXPECT_EQ(Parser(R"(a\ b c)").skip_until_whitespace(), R"(a\ b)");
  EXPECT_EQ(Parser(R"(a\\;b)").skip_until_semicolon(), R"(a\\)");
  EXPECT_EQ(Parser(R"("a\"b" c)").skip_quoted(), R"("a\"b")");
  EXPECT_EQ(Parser("'open").skip_quoted(), "'open");
}

TEST(IntegerList, ReadsIdsOrSaysWhyNot) {
  // Values are checked against the signed 32-bit range but returned unsigned, so -1 wraps to
  // 4294967295 while 2147483648 is refused. A lone minus sign gives an empty list, not an error.
  const std::pair<const char*, const char*> cases[] = {
      {" 1 2,,3 , +4,", "1 2 3 4 "},
      {"", ""},
      {"-", ""},
      {"-1", "4294967295 "},
      {"1, ,2", "Invalid number"},
      {"'1'", "Invalid number"},
      {"1;2", "Unexpected trailing content after parsing"},
      {"2147483648", "Value out of range"},
      {"99999999999999999999", "Value out of range"},
  };
  for (const auto& [text, expected] : cases) {
    const auto list = parse_integer_list(text);
    std::string got(list ? "" : message(list.error()));
    for (const auto id : list.value_or(std::vector<std::uint32_t>{}))
      got += std::to_string(id) + " ";
    EXPECT_EQ(got, expected) << text;
  }
}

}  // namespace
}  // namespace zuph::parse
