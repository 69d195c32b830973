/*
 * Moves a cursor through text and takes out separators, names, numbers and list items. The cursor
 * is `rest_`, the unread tail: consuming shortens it from the front, and the views returned point
 * into the caller's text, which must outlive them. The list item readers differ only in the stop
 * they hand to `skip_until`, which also finds the closing quote for `skip_quoted`.
 */
#include "parse/parser.hpp"

#include <charconv>
#include <cmath>

#include "parse/number_reader.hpp"

namespace zuph::parse {

void Parser::skip_comma_whitespace() noexcept {
  skip_whitespace();
  expect_char(',');
  skip_whitespace();
}

bool Parser::list_separator() noexcept {
  const std::size_t before = rest_.size();
  skip_comma_whitespace();
  return rest_.size() < before;
}

bool Parser::take_whitespace() noexcept {
  const std::size_t before = rest_.size();
  skip_whitespace();
  return rest_.size() < before;
}

// If nothing but semicolons is left, the search gives `npos` and `take` consumes the whole rest.
bool Parser::take_semicolons() noexcept { return !take(rest_.find_first_not_of(';')).empty(); }

std::optional<std::string_view> Parser::ident() noexcept {
  if (at_end() || !is_name_start(decode(rest_).character)) return std::nullopt;
  std::size_t size = 0;
  while (size < rest_.size()) {
    const Decoded next = decode(rest_.substr(size));
    if (!is_name_char(next.character)) break;
    size += next.size;
  }
  return take(size);
}

// The name is read in full on a copy, so `fill` does not match the start of `fillet`, and a
// mismatch leaves the cursor alone.
bool Parser::eat_ident(std::string_view name) noexcept {
  Parser ahead = *this;
  if (!rest_.starts_with(name) || ahead.ident() != name) return false;
  *this = ahead;
  return true;
}

std::optional<double> Parser::number(NumberSyntax syntax) noexcept {
  skip_whitespace();
  const char* begin = rest_.data();
  const char* rest_end = begin + rest_.size();
  const auto [value, end] = syntax == NumberSyntax::Timing
                                ? scan_number<NumberSyntax::Timing>(begin, rest_end)
                                : scan_number<NumberSyntax::Svg>(begin, rest_end);
  // Leading white space stays consumed on failure, but the refused text does not.
  if (end == nullptr || !std::isfinite(value)) return std::nullopt;
  rest_.remove_prefix(static_cast<std::size_t>(end - begin));
  return value;
}

std::optional<float> Parser::number32(NumberSyntax syntax) noexcept {
  const auto value = number(syntax);
  return value ? narrow(*value) : std::nullopt;
}

tl::expected<std::int32_t, ParseError> Parser::integer() noexcept {
  skip_whitespace();
  const std::string_view signs = take(rest_.find_first_not_of("+-"));
  const std::string_view digits = take(rest_.find_first_not_of("0123456789"));
  if (signs.size() > 1 || digits.empty()) return tl::unexpected(ParseError::InvalidNumber);
  std::int32_t value = 0;
  // `from_chars` takes a minus but no plus, so a plus is passed over. The minus directly precedes
  // the digits in the same text, and reading both together lets -2147483648 through.
  const char* first = signs == "-" ? signs.data() : digits.data();
  if (std::from_chars(first, digits.data() + digits.size(), value).ec != std::errc{}) {
    return tl::unexpected(ParseError::ValueOutOfRange);
  }
  return value;
}

template <class Stop>
std::string_view Parser::skip_until(Stop stop) noexcept {
  std::size_t size = 0;
  for (bool escaped = false; size < rest_.size();) {
    const Decoded next = decode(rest_.substr(size));
    if (!escaped && stop(next.character)) break;
    // An escaped backslash escapes nothing itself: a comma after one backslash is passed over, but
    // after two it stops the scan.
    escaped = !escaped && next.character == '\\';
    size += next.size;
  }
  return take(size);
}

std::string_view Parser::skip_until_whitespace() noexcept { return skip_until(is_whitespace); }

std::string_view Parser::skip_until_whitespace_or_comma() noexcept {
  return skip_until([](char32_t c) { return c == ',' || is_whitespace(c); });
}

std::string_view Parser::skip_until_semicolon() noexcept {
  return skip_until([](char32_t c) { return c == ';'; });
}

std::string_view Parser::skip_until_comma() noexcept {
  return skip_until([](char32_t c) { return c == ','; });
}

// The cursor must be at a quote. Without a closing one, the item runs to the end and the last
// `take` gets nothing.
std::string_view Parser::skip_quoted() noexcept {
  const std::string_view start = rest_;
  const auto quote = static_cast<char32_t>(static_cast<unsigned char>(peek()));
  take(1);
  skip_until([quote](char32_t c) { return c == quote; });
  take(1);
  return start.substr(0, start.size() - rest_.size());
}

}  // namespace zuph::parse
