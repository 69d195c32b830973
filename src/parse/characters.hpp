#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zuph::parse {

constexpr bool is_digit(char c) noexcept { return c >= '0' && c <= '9'; }
constexpr bool is_ascii(char c) noexcept { return static_cast<unsigned char>(c) < 0x80; }
constexpr bool is_ascii_letter(char c) noexcept { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }

/// The value of a hexadecimal digit, or -1.
constexpr int hex_value(char c) noexcept {
  if (is_digit(c)) return c - '0';
  return (c | 0x20) >= 'a' && (c | 0x20) <= 'f' ? (c | 0x20) - 'a' + 10 : -1;
}

constexpr char to_lower(char c) noexcept {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c | 0x20) : c;
}

/// Equality with only A to Z folded, as CSS compares keywords.
constexpr bool equals_ignoring_case(std::string_view a, std::string_view b) noexcept {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (to_lower(a[i]) != to_lower(b[i])) return false;
  }
  return true;
}

constexpr bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) noexcept {
  return equals_ignoring_case(text.substr(0, prefix.size()), prefix);
}

/// XML's white space: space, tab, line feed and carriage return.
constexpr bool is_xml_whitespace(char c) noexcept {
  return c == ' ' || c == '\n' || c == '\t' || c == '\r';
}

/// The white space of CSS and of token lists: XML's and the form feed.
constexpr bool is_ascii_whitespace(char c) noexcept { return is_xml_whitespace(c) || c == '\f'; }

/// The white space that SVG's own value grammars skip. Renderers take a no-break or other Unicode
/// space for an error and stop there, so reading past one would draw what they do not.
constexpr bool is_whitespace(char32_t c) noexcept { return c == ' ' || (c >= '\t' && c <= '\r'); }

/// The Char production of XML 1.0: what a document may hold at all.
constexpr bool is_xml_char(char32_t c) noexcept {
  if (c < 0x20) return c == '\t' || c == '\n' || c == '\r';
  return c < 0xd800 || (c >= 0xe000 && c <= 0xfffd) || (c >= 0x10000 && c <= 0x10ffff);
}

/// The NameStartChar and NameChar productions of XML 1.0; both include the colon.
bool is_name_start(char32_t c) noexcept;
bool is_name_char(char32_t c) noexcept;

/// A character and the number of bytes that encode it.
struct Decoded {
  char32_t character;
  std::size_t size;
};

/// What `decode` gives for a byte that begins no UTF-8 sequence; no character class holds it.
inline constexpr char32_t kInvalidCharacter = 0x110000;

/// The first character of a text that begins with a byte outside ASCII.
Decoded decode_multibyte(std::string_view text) noexcept;

/// The first character of a text that is not empty.
inline Decoded decode(std::string_view text) noexcept {
  if (is_ascii(text.front())) return {static_cast<char32_t>(text.front()), 1};
  return decode_multibyte(text);
}

void append_utf8(std::string& out, char32_t c);

/// `text` without the white space of `is_whitespace` at its start, its end or both.
std::string_view trim_start(std::string_view text) noexcept;
std::string_view trim_end(std::string_view text) noexcept;
inline std::string_view trim(std::string_view text) noexcept { return trim_end(trim_start(text)); }

/// `text` without ASCII white space at either end.
constexpr std::string_view trim_ascii(std::string_view text) noexcept {
  while (!text.empty() && is_ascii_whitespace(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_ascii_whitespace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace zuph::parse
