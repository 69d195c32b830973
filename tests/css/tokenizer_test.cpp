/*
 * Checks how CSS text is cut into tokens and how those are skipped, searched and written again.
 * Single tokens come from `Input::next` and whole components from `skip_component`, while the last
 * test sends awkward strings through `Printer` and back through `Input`. The arena behind each
 * input made here outlives the tokens that are compared.
 */
#include <string>

#include <gtest/gtest.h>

#include "css/input.hpp"
#include "css/printer.hpp"
#include "css/token_list.hpp"

namespace zuph::css {
namespace {

TEST(Tokenizer, ReadsKindsAndResolvesEscapes) {
  using enum TokenKind;
  // Only the first token of each text is compared. `1e` has no digit after its `e`, so that letter
  // is the unit, while `-1e3em` spends one `e` on the exponent and leaves `em`.
  const struct {
    const char* text;
    TokenKind kind;
    const char* value;
  } cases[] = {
      {R"(/**/ \41 b\.c)", Ident, "Ab.c"},
      {"--x:", Ident, "--x"},
      {"-1e3em", Dimension, "em"},
      {"1e", Dimension, "e"},
      {"5.", Number, ""},
      {"-->", Cdc, ""},
      {"URL( #a )", Url, "#a"},
      {"url( 'a')", Function, "url"},
      {R"(url(a\)b))", Url, "a)b"},
      {"url(a b)", BadUrl, "a b"},
      {"url(a", BadUrl, "a"},
      {"'a\\\nb'", String, "ab"},
      {"'a\nb'", BadString, "a"},
      {"#1a", Hash, "1a"},
      {"# a", Delim, ""},
      {R"(\0 )", Ident, "\uFFFD"},
      {"/* open", End, ""},
      {"\\", Delim, ""},
  };
  parse::Arena arena;
  for (const auto& [text, kind, value] : cases) {
    const Token token = Input(text, arena).next();
    EXPECT_EQ(token.kind, kind) << text;
    EXPECT_EQ(token.value, value) << text;
  }
}

TEST(Input, SkipsOnlyBalancedBlocksWithinTheLimit) {
  parse::Arena arena;
  const auto skips = [&](const std::string& text) { return Input(text, arena).skip_component(); };
  EXPECT_TRUE(skips("f([a]{b})"));
  // A closer must match the innermost opener in kind: here `)` meets an open `[`.
  EXPECT_FALSE(skips("f([a)]"));
  EXPECT_FALSE(skips("(a"));
  // Sixty-four open brackets are still skipped; one more is refused, although it is balanced too.
  EXPECT_TRUE(skips(std::string(64, '(') + std::string(64, ')')));
  EXPECT_FALSE(skips(std::string(65, '(') + std::string(65, ')')));
}

TEST(Input, FindsAnIdentAtAnyDepthInAnySpelling) {
  for (const char* text : {"inherit", "var(--a,var(--b, INHERIT))", R"(env(a,inh\65rit))",
                           R"(\inherit)", "{inherit}"}) {
    EXPECT_TRUE(holds_ident(text, "inherit")) << text;
  }
  // The last text starts with an escaped backslash, which becomes part of the name.
  for (const char* text : {"inherited", "--inherit", "'inherit'", "url(inherit)", "inherit(a)",
                           "/*inherit*/", R"(\\inherit)"}) {
    EXPECT_FALSE(holds_ident(text, "inherit")) << text;
  }
}

TEST(Printer, EscapedTextReadsBack) {
  parse::Arena arena;
  for (const char* value : {"-", "-1", "1a", "a b", "a\"'\\()", "\t", "\uFFFF", "\u00e9"}) {
    std::string out;
    Printer printer(out, true);
    printer.ident(value);
    printer.string(value);
    printer.text("url(");
    printer.unquoted_url(value);
    printer.text(')');
    // U+FFFF has to be written as an escape, yet it must come back as itself below.
    EXPECT_EQ(out.find("\uFFFF"), std::string::npos);
    Input input(out, arena);
    // One input reads all three, so the kinds must stand in the order of writing.
    for (const TokenKind kind : {TokenKind::Ident, TokenKind::String, TokenKind::Url}) {
      EXPECT_EQ(input.value_of(kind), value) << out;
    }
  }
}

}  // namespace
}  // namespace zuph::css
