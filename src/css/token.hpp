#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "parse/characters.hpp"

namespace zuph::css {

/// The tokens of CSS Syntax 3. A string or URL that the text ends in is bad here: closing it
/// silently would swallow whatever is later written after it.
enum class TokenKind : std::uint8_t {
  End,
  Whitespace,
  Comment,
  Ident,
  Function,
  AtKeyword,
  Hash,
  String,
  BadString,
  Url,
  BadUrl,
  Number,
  Percentage,
  Dimension,
  Delim,
  Colon,
  Semicolon,
  Comma,
  OpenParen,
  CloseParen,
  OpenBracket,
  CloseBracket,
  OpenBrace,
  CloseBrace,
  Cdo,
  Cdc,
};

struct Token {
  TokenKind kind = TokenKind::End;
  /// Whether `value` was written with escapes. `read_token` leaves them in; `Input` resolves them.
  bool escaped = false;
  /// The token as it was written.
  std::string_view text;
  /// The name of an ident, function, at-keyword or hash; the content of a string or URL; the unit
  /// of a dimension.
  std::string_view value;
  /// Of a numeric token, as written (50 for `50%`); infinite when it overflows.
  double number = 0;

  bool is(TokenKind other) const noexcept { return kind == other; }
  bool is_delim(char c) const noexcept { return kind == TokenKind::Delim && text.front() == c; }

  bool is_ident(std::string_view name) const noexcept {
    return kind == TokenKind::Ident && parse::equals_ignoring_case(value, name);
  }
  bool is_function(std::string_view name) const noexcept {
    return kind == TokenKind::Function && parse::equals_ignoring_case(value, name);
  }

  bool is_numeric() const noexcept {
    return kind >= TokenKind::Number && kind <= TokenKind::Dimension;
  }
  bool is_closer() const noexcept {
    return is(TokenKind::CloseParen) || is(TokenKind::CloseBracket) || is(TokenKind::CloseBrace);
  }

  /// The kind that closes the block which this token opens, or `End` if it opens none.
  TokenKind closer() const noexcept {
    if (is(TokenKind::Function) || is(TokenKind::OpenParen)) return TokenKind::CloseParen;
    if (is(TokenKind::OpenBracket)) return TokenKind::CloseBracket;
    return is(TokenKind::OpenBrace) ? TokenKind::CloseBrace : TokenKind::End;
  }

  /// Of a numeric token: whether it was written with a sign, and with only digits after that.
  bool has_sign() const noexcept { return text.front() == '+' || text.front() == '-'; }
  bool is_integer() const noexcept;

  /// Of a numeric token: its number in 32 bits, unless that would overflow.
  std::optional<float> finite_number() const noexcept {
    constexpr double kLargest = std::numeric_limits<float>::max();
    if (number < -kLargest || number > kLargest) return std::nullopt;
    return static_cast<float>(number);
  }

  /// Of a hash: whether its name is an identifier, as an id selector requires.
  bool is_id() const noexcept;
};

}  // namespace zuph::css
