#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include <tl/expected.hpp>

#include "parse/characters.hpp"
#include "parse/number_reader.hpp"
#include "parse/parse_error.hpp"

namespace zuph::parse {

/// The cursor with which SVG's own value grammars read their text. White space is that of
/// `is_whitespace`: ASCII alone, since renderers stop at a no-break space.
/// It is cheap to copy: a grammar that tries one reading and then another saves a copy.
class Parser {
 public:
  explicit Parser(std::string_view text) noexcept : rest_(text) {}

  std::string_view rest() const noexcept { return rest_; }
  bool at_end() const noexcept { return rest_.empty(); }

  /// The byte at the cursor, or NUL at the end.
  char peek() const noexcept { return at_end() ? '\0' : rest_.front(); }

  /// Consumes `size` bytes, or what is left, and returns them.
  std::string_view take(std::size_t size) noexcept {
    const std::string_view taken = rest_.substr(0, size);
    rest_.remove_prefix(taken.size());
    return taken;
  }
  std::string_view take_rest() noexcept { return take(rest_.size()); }

  /// Consumes `c` if it stands at the cursor.
  bool expect_char(char c) noexcept {
    if (!rest_.starts_with(c)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  void skip_whitespace() noexcept {
    if (static_cast<unsigned char>(peek()) <= ' ') rest_ = trim_start(rest_);
  }

  /// Skips white space, a comma if one follows, and white space again. Renderers ignore a value
  /// with two commas in a row, which would be written with one.
  void skip_comma_whitespace() noexcept;

  /// As `skip_comma_whitespace`, but tells whether there was anything to skip.
  bool list_separator() noexcept;

  /// Each consumes a run of its characters and tells whether there was one.
  bool take_whitespace() noexcept;
  bool take_semicolons() noexcept;

  /// An XML name at the cursor.
  std::optional<std::string_view> ident() noexcept;

  /// Consumes the XML name at the cursor if it is exactly `name`.
  bool eat_ident(std::string_view name) noexcept;

  /// A finite number after optional white space, in the `Svg` or the `Timing` syntax. The cursor
  /// stays before text that is none.
  std::optional<double> number(NumberSyntax syntax = NumberSyntax::Svg) noexcept;

  /// As `number`, for values held in single precision, in which it must be finite too.
  std::optional<float> number32(NumberSyntax syntax = NumberSyntax::Svg) noexcept;

  /// An integer after optional white space. Signs and digits are consumed even when they fail.
  tl::expected<std::int32_t, ParseError> integer() noexcept;

  /// Each consumes and returns a list item: the text up to the first stop that no backslash
  /// escapes, or up to the end.
  std::string_view skip_until_whitespace() noexcept;
  std::string_view skip_until_whitespace_or_comma() noexcept;
  std::string_view skip_until_semicolon() noexcept;
  std::string_view skip_until_comma() noexcept;

  bool at_quote() const noexcept { return peek() == '"' || peek() == '\''; }

  /// Consumes and returns the item that opens with the quote at the cursor, quotes included.
  std::string_view skip_quoted() noexcept;

 private:
  template <class Stop>
  std::string_view skip_until(Stop stop) noexcept;

  std::string_view rest_;
};

/// Runs `read`, a function from `Parser&` to an optional, over all of `text`. White space may
/// surround the value; anything else that is left over refuses it.
template <class Read>
auto parse_string(std::string_view text, Read read) {
  Parser parser(text);
  parser.skip_whitespace();
  auto value = read(parser);
  parser.skip_whitespace();
  if (!parser.at_end()) value.reset();
  return value;
}

template <class T>
std::optional<T> parse_string(std::string_view text) {
  return parse_string(text, [](Parser& parser) { return T::parse(parser); });
}

}  // namespace zuph::parse
