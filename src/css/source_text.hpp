#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "css/input.hpp"

namespace zuph::css {

/// Reads component values up to a `;`, a `{`, a closing bracket or the end of the input, and gives
/// their text without the white space around it: for syntax that is only ever written back.
inline std::optional<std::string_view> read_source_text(Input& input) {
  input.skip_whitespace();
  const std::size_t start = input.position();
  while (!input.at_end() && !input.peek().is_closer() && !input.peek().is(TokenKind::Semicolon) &&
         !input.peek().is(TokenKind::OpenBrace)) {
    if (!input.skip_component()) return std::nullopt;
  }
  const std::string_view text = input.text_since(start);
  // A last backslash would escape whatever is written next.
  return text.ends_with('\\') ? std::nullopt : std::optional(text);
}

}  // namespace zuph::css
