/*
 * Cuts CSS text into tokens, one per call, and keeps nothing between calls: the caller gives a
 * byte position and moves on by the size of the returned text. The first byte picks a scan
 * function, which moves the cursor, fills in what the token carries and returns its kind; the text
 * is then whatever the cursor passed over. Escapes are only measured at this stage.
 * `append_unescaped` resolves them later with the same hex reader, so both agree on where an
 * escape ends.
 */
#include "css/tokenizer.hpp"

#include <array>

#include "parse/number_reader.hpp"

namespace zuph::css {
namespace {

using parse::is_ascii_whitespace;

constexpr auto kIdentChars = [] {
  std::array<bool, 256> table{};
  for (std::size_t c = 0; c < table.size(); ++c) table[c] = is_ident_char(static_cast<char>(c));
  return table;
}();

constexpr bool is_newline(char c) noexcept { return c == '\n' || c == '\r' || c == '\f'; }

constexpr bool is_ident_start(char c) noexcept {
  return parse::is_ascii_letter(c) || c == '_' || !parse::is_ascii(c);
}

constexpr bool is_forbidden_in_url(char c) noexcept {
  return c == '"' || c == '\'' || c == '(' || static_cast<unsigned char>(c) < ' ' || c == '\x7f';
}

/// The hexadecimal escape whose digits begin `text`, with the white space that ends it.
parse::Decoded read_hex_escape(std::string_view text) noexcept {
  // A size of 0 tells the caller that no hex digit came first. Six digits at most keep the
  // character below 0x1000000, so it cannot overflow, though it may still lie beyond Unicode. `65
  // R` gives 0x65 and size 3, as the space belongs to the escape.
  parse::Decoded escape{0, 0};
  for (const char c : text.substr(0, 6)) {
    if (parse::hex_value(c) < 0) break;
    escape = {escape.character * 16 + static_cast<char32_t>(parse::hex_value(c)), escape.size + 1};
  }
  const std::string_view rest = text.substr(escape.size);
  if (escape.size > 0 && !rest.empty() && is_ascii_whitespace(rest.front())) {
    escape.size += rest.starts_with("\r\n") ? 2 : 1;
  }
  return escape;
}

/// Reads one token.
class Tokenizer {
 public:
  Tokenizer(std::string_view text, Token& token) noexcept
      : at_(text.data()), end_(text.data() + text.size()), token_(token) {}

  void read() noexcept {
    const char* start = at_;
    token_.kind = at_ == end_ ? TokenKind::End : scan();
    token_.text = {start, at_};
  }

  // Tells `-a`, `--` and `-\65`, which begin a name, from `-1` and a lone `-`, which do not.
  bool at_ident() const noexcept {
    const std::ptrdiff_t first = peek() == '-' ? 1 : 0;
    return is_ident_start(peek(first)) || at_escape(first) || (first == 1 && peek(1) == '-');
  }

 private:
  // Past the end this gives a zero byte, which equals none of the characters it is compared with.
  // A zero byte in the text looks the same, so loops that must reach the end compare with `end_`
  // instead.
  char peek(std::ptrdiff_t ahead = 0) const noexcept {
    return ahead < end_ - at_ ? at_[ahead] : '\0';
  }
  std::string_view rest() const noexcept { return {at_, end_}; }

  // A backslash at the very end counts as a delimiter, which no grammar accepts.
  bool at_escape(std::ptrdiff_t ahead = 0) const noexcept {
    return peek(ahead) == '\\' && ahead + 1 < end_ - at_ && !is_newline(at_[ahead + 1]);
  }

  TokenKind take(TokenKind kind, std::size_t size = 1) noexcept {
    at_ += size;
    return kind;
  }

  void skip_whitespace() noexcept {
    while (is_ascii_whitespace(peek())) ++at_;
  }

  // Needs a backslash with at least one byte after it. Of an escaped character of several bytes
  // only the first is passed here; the others are not ASCII, so the caller's loop takes them as
  // ordinary content.
  void skip_escape() noexcept {
    token_.escaped = true;
    ++at_;
    const std::size_t hex = read_hex_escape(rest()).size;
    at_ += hex > 0 ? hex : rest().starts_with("\r\n") ? 2 : 1;
  }

  void read_name() noexcept {
    const char* start = at_;
    while (true) {
      const char* at = at_;
      while (at != end_ && kIdentChars[static_cast<unsigned char>(*at)]) ++at;
      at_ = at;
      if (!at_escape()) break;
      skip_escape();
    }
    token_.value = {start, at_};
  }

  TokenKind scan() noexcept {
    switch (*at_) {
      case ':': return take(TokenKind::Colon);
      case ';': return take(TokenKind::Semicolon);
      case ',': return take(TokenKind::Comma);
      case '(': return take(TokenKind::OpenParen);
      case ')': return take(TokenKind::CloseParen);
      case '[': return take(TokenKind::OpenBracket);
      case ']': return take(TokenKind::CloseBracket);
      case '{': return take(TokenKind::OpenBrace);
      case '}': return take(TokenKind::CloseBrace);
      case '"':
      case '\'': return scan_string();
      case '#': return scan_hash();
      case '@': return scan_at_keyword();
      case '/': return peek(1) == '*' ? scan_comment() : take(TokenKind::Delim);
      case '<':
        return rest().starts_with("<!--") ? take(TokenKind::Cdo, 4) : take(TokenKind::Delim);
      default: return scan_word();
    }
  }

  TokenKind scan_word() noexcept {
    if (is_ident_start(*at_)) return scan_ident();
    if (is_ascii_whitespace(*at_)) {
      skip_whitespace();
      return TokenKind::Whitespace;
    }
    // Numbers are tried before names and `-->`, since all three may begin with a hyphen. `50px`
    // leaves 50 in `number` and `px` in `value`.
    if (const auto number = parse::scan_number<parse::NumberSyntax::Css>(at_, end_); number.end) {
      token_.number = number.value;
      at_ = number.end;
      if (peek() == '%') return take(TokenKind::Percentage);
      if (!at_ident()) return TokenKind::Number;
      read_name();
      return TokenKind::Dimension;
    }
    // Must come before the test for a name, which `--` would pass.
    if (rest().starts_with("-->")) return take(TokenKind::Cdc, 3);
    return at_ident() ? scan_ident() : take(TokenKind::Delim);
  }

  // The name may begin with a digit, as in `#123`, so a hash is not yet an id; `is_id` decides
  // that. With no name after it, the `#` stands alone as a delimiter.
  TokenKind scan_hash() noexcept {
    ++at_;
    read_name();
    return token_.value.empty() ? TokenKind::Delim : TokenKind::Hash;
  }

  TokenKind scan_at_keyword() noexcept {
    ++at_;
    if (!at_ident()) return TokenKind::Delim;
    read_name();
    return TokenKind::AtKeyword;
  }

  TokenKind scan_comment() noexcept {
    const std::size_t close = rest().find("*/", 2);
    return take(TokenKind::Comment, close == std::string_view::npos ? rest().size() : close + 2);
  }

  TokenKind scan_string() noexcept {
    const char quote = *at_++;
    const char* start = at_;
    while (at_ != end_ && *at_ != quote && !is_newline(*at_)) {
      // A backslash that is the last byte escapes nothing and is passed as plain content, which
      // keeps the cursor within the text.
      if (*at_ == '\\' && at_ + 1 != end_) {
        skip_escape();
      } else {
        ++at_;
      }
    }
    token_.value = {start, at_};
    // A line break that ends a bad string is left for the next token.
    return peek() == quote ? take(TokenKind::String) : TokenKind::BadString;
  }

  TokenKind scan_ident() noexcept {
    read_name();
    if (peek() != '(') return TokenKind::Ident;
    const char* arguments = ++at_;
    if (!parse::equals_ignoring_case(token_.value, "url")) return TokenKind::Function;
    skip_whitespace();
    if (peek() != '"' && peek() != '\'') return scan_url();
    // Before a quoted address, `url(` is an ordinary function. Going back makes the white space
    // and the string tokens of their own.
    at_ = arguments;
    return TokenKind::Function;
  }

  TokenKind scan_url() noexcept {
    const char* start = at_;
    const char* url_end = at_;
    bool bad = false;
    while (at_ != end_ && *at_ != ')') {
      if (is_ascii_whitespace(*at_)) {
        ++at_;
        continue;
      }
      // `url_end` stays behind while white space is skipped. In `url(a b)` the cursor at `b` is
      // one past it, so the URL is bad, while in `url(a )` nothing follows the gap and the value
      // is `a`. A bad URL is still read up to its `)`.
      bad = bad || at_ != url_end;
      if (at_escape()) {
        skip_escape();
      } else {
        bad = bad || *at_ == '\\' || is_forbidden_in_url(*at_);
        ++at_;
      }
      url_end = at_;
    }
    token_.value = {start, url_end};
    if (at_ == end_) return TokenKind::BadUrl;
    return take(bad ? TokenKind::BadUrl : TokenKind::Url);
  }

  const char* at_;
  const char* end_;
  Token& token_;
};

}  // namespace

void read_token(std::string_view text, std::size_t position, Token& token) noexcept {
  // The tokenizer writes only the fields that a token has, so those of the previous one must be
  // cleared first. `position` may equal the size of the text, which gives `End`, but not exceed
  // it.
  token = {};
  text.remove_prefix(position);
  Tokenizer(text, token).read();
}

Token read_token(std::string_view text, std::size_t position) noexcept {
  Token token;
  read_token(text, position, token);
  return token;
}

void append_unescaped(std::string& out, std::string_view value) {
  constexpr char32_t kReplacement = 0xfffd;
  for (std::size_t slash; (slash = value.find('\\')) != std::string_view::npos;) {
    out += value.substr(0, slash);
    value.remove_prefix(slash + 1);
    if (const auto [c, size] = read_hex_escape(value); size > 0) {
      // Zero, surrogates and anything past the last code point have no valid UTF-8 form and become
      // U+FFFD.
      const bool valid = c != 0 && c <= 0x10ffff && (c < 0xd800 || c > 0xdfff);
      parse::append_utf8(out, valid ? c : kReplacement);
      value.remove_prefix(size);
    } else if (!value.empty()) {
      // An escaped line break continues a string on the next line.
      if (!is_newline(value.front())) out += value.front();
      value.remove_prefix(value.starts_with("\r\n") ? 2 : 1);
    }
  }
  out += value;
}

bool Token::is_integer() const noexcept {
  const char* digits = text.data() + (has_sign() ? 1 : 0);
  // Scanning again finds where the number stops, so that the `e` of `1em` is not taken for an
  // exponent. `1.0` and `1e3` are not integers.
  const char* end =
      parse::scan_number<parse::NumberSyntax::Css>(digits, text.data() + text.size()).end;
  return std::string_view(digits, end).find_first_of(".eE") == std::string_view::npos;
}

bool Token::is_id() const noexcept {
  Token unused;
  return Tokenizer(text.substr(1), unused).at_ident();
}

}  // namespace zuph::css
