#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "css/token.hpp"

namespace zuph::css {

/// The token of CSS Syntax 3 that begins `position` bytes into `text`. Never allocates.
Token read_token(std::string_view text, std::size_t position) noexcept;

/// The same, in place: copying a token that was just written stalls the processor.
void read_token(std::string_view text, std::size_t position, Token& token) noexcept;

/// Appends the `value` of a token that `read_token` marked as escaped, with its escapes resolved.
void append_unescaped(std::string& out, std::string_view value);

/// Whether the byte may stand unescaped inside an identifier.
constexpr bool is_ident_char(char c) noexcept {
  return parse::is_ascii_letter(c) || c == '-' || parse::is_digit(c) || c == '_' ||
         !parse::is_ascii(c);
}

}  // namespace zuph::css
