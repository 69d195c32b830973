/*
 * Reads tokens on demand and caches the next significant one in `peeked_`. The cache counts only
 * while `peeked_at_` equals the cursor, so moving the cursor is enough to outdate it. Offsets are
 * computed from where a token's `text` points, so that must stay a view into `text_`; only `value`
 * may move to the arena.
 */
#include "css/input.hpp"

#include <string>

#include "css/tokenizer.hpp"

namespace zuph::css {
namespace {

bool is_whitespace_or_comment(const Token& token) noexcept {
  return token.is(TokenKind::Whitespace) || token.is(TokenKind::Comment);
}

}  // namespace

Token Input::peek_raw() {
  Token token = read_token(text_, position_);
  if (token.escaped) resolve_escapes(token);
  return token;
}

Token Input::next_raw() {
  const Token token = peek_raw();
  position_ = end_of(token);
  return token;
}

bool Input::skip_whitespace() {
  const std::size_t token_start = end_of(peek()) - peeked_.text.size();
  bool found = false;
  while (position_ < token_start) found = next_raw().is(TokenKind::Whitespace) || found;
  // The cursor now stands right before the cached token, which is therefore still the next one and
  // need not be read again.
  peeked_at_ = position_;
  return found;
}

bool Input::skip_component() {
  const Token& token = peek();
  if (token.is(TokenKind::End) || token.is(TokenKind::BadString) || token.is(TokenKind::BadUrl) ||
      token.is_closer()) {
    return false;
  }
  // Taken before the block is read, because `token` refers to the cache that reading overwrites.
  const TokenKind closer = token.closer();
  skip();
  if (closer == TokenKind::End) return true;
  return block(
      [closer](Input& input) {
        while (!input.peek().is(closer)) {
          if (!input.skip_component()) return false;
        }
        return true;
      },
      closer);
}

void Input::read_ahead() {
  read_token(text_, position_, peeked_);
  while (is_whitespace_or_comment(peeked_)) read_token(text_, end_of(peeked_), peeked_);
  if (peeked_.escaped) resolve_escapes(peeked_);
  peeked_at_ = position_;
}

void Input::resolve_escapes(Token& token) {
  std::string value;
  append_unescaped(value, token.value);
  token.value = arena_.keep(value);
}

}  // namespace zuph::css
