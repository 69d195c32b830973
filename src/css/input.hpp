#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "css/token.hpp"
#include "parse/arena.hpp"

namespace zuph::css {

/// How deep blocks, functions and selectors may nest. Deeper text does not parse.
inline constexpr int kNestingLimit = 64;

/// The cursor with which CSS grammars read tokens. It is flat: a closing bracket is a token like
/// any other, which a grammar leaves where it is. A reader that refuses its text may leave the
/// cursor anywhere; `attempt` puts it back.
class Input {
 public:
  Input(std::string_view text, parse::Arena& arena) noexcept : text_(text), arena_(arena) {}

  /// Keeps what values cannot borrow from the text.
  parse::Arena& arena() const noexcept { return arena_; }

  /// Whether a bare number other than zero is a px length. It is in an attribute; in a declaration
  /// renderers disagree on `font-size:12`.
  bool allows_bare_lengths() const noexcept { return allows_bare_lengths_; }
  void allow_bare_lengths(bool allowed) noexcept { allows_bare_lengths_ = allowed; }

  /// The next token that is neither white space nor a comment, valid until the next read.
  const Token& peek() {
    if (peeked_at_ != position_) read_ahead();
    return peeked_;
  }

  /// Consumes the token that `peek` shows, with the white space before it.
  Token next() {
    skip();
    return peeked_;
  }
  void skip() { position_ = end_of(peek()); }

  /// The very next token, which may be white space or a comment.
  Token peek_raw();
  Token next_raw();

  /// Skips white space and comments, and tells whether there was white space among them.
  bool skip_whitespace();

  bool at_end() { return peek().is(TokenKind::End); }

  /// Each consumes the next token if it is the one named. Names match in any ASCII case.
  bool eat(TokenKind kind) { return skip_if(peek().is(kind)); }
  bool eat_delim(char c) { return skip_if(peek().is_delim(c)); }
  bool eat_ident(std::string_view name) { return skip_if(peek().is_ident(name)); }
  bool eat_function(std::string_view name) { return skip_if(peek().is_function(name)); }

  /// Consumes the next token if it is of that kind, and returns its value.
  std::optional<std::string_view> value_of(TokenKind kind) {
    return eat(kind) ? std::optional(peeked_.value) : std::nullopt;
  }

  /// Positions are byte offsets into the text.
  std::size_t position() const noexcept { return position_; }
  void reset(std::size_t position) noexcept { position_ = position; }
  std::string_view text() const noexcept { return text_; }
  std::string_view text_since(std::size_t start) const noexcept {
    return text_.substr(start, position_ - start);
  }

  /// Runs `read`, a function from `Input&` to an optional or a bool, and rewinds if it refuses.
  template <class Read>
  auto attempt(Read&& read) {
    const std::size_t start = position_;
    auto value = read(*this);
    if (!value) position_ = start;
    return value;
  }

  template <class T>
  std::optional<T> attempt() {
    return attempt([](Input& input) { return T::parse(input); });
  }

  /// Runs `read` on the inside of the block or function whose opening token was just consumed,
  /// then consumes `closer`. Refuses if `read` leaves anything, or beyond the nesting limit. Every
  /// recursive grammar descends through here.
  template <class Read>
  auto block(Read&& read, TokenKind closer = TokenKind::CloseParen) -> decltype(read(*this)) {
    if (depth_ == kNestingLimit) return {};
    ++depth_;
    auto value = read(*this);
    --depth_;
    if (!value || !eat(closer)) return {};
    return value;
  }

  /// Consumes one component value: a token, or a whole block. Refuses at the end, at a closing
  /// bracket, and where the text is malformed or nested too deep.
  bool skip_component();

 private:
  static constexpr std::size_t kNowhere = std::string_view::npos;

  void read_ahead();
  void resolve_escapes(Token& token);

  std::size_t end_of(const Token& token) const noexcept {
    return static_cast<std::size_t>(token.text.data() - text_.data()) + token.text.size();
  }

  bool skip_if(bool wanted) {
    if (wanted) position_ = end_of(peeked_);
    return wanted;
  }

  std::string_view text_;
  parse::Arena& arena_;
  std::size_t position_ = 0;
  std::size_t peeked_at_ = kNowhere;
  Token peeked_;
  int depth_ = 0;
  bool allows_bare_lengths_ = true;
};

/// Runs `read` over all of `text`. Only white space and comments may follow the value.
template <class Read>
auto parse_css(std::string_view text, parse::Arena& arena, Read&& read) {
  Input input(text, arena);
  auto value = read(input);
  if (value && !input.at_end()) value.reset();
  return value;
}

template <class T>
std::optional<T> parse_css(std::string_view text, parse::Arena& arena) {
  return parse_css(text, arena, [](Input& input) { return T::parse(input); });
}

}  // namespace zuph::css
