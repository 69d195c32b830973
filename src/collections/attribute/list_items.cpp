/*
 * Cuts attribute text into items without copying: the pieces are views, so the text must outlive
 * them. `split_list` passes each item to a callback, while `split_tokens` and
 * `split_animation_values` collect theirs and give up the whole list on malformed input.
 */
#include "collections/attribute/list_items.hpp"

#include <algorithm>
#include <cstddef>

#include "parse/parser.hpp"

namespace zuph::collections {
namespace {

std::string_view take_item(parse::Parser& parser, Separator separator) {
  // A quoted item is taken whole, so separators inside the quotes don't split it.
  if (parser.at_quote()) return parser.skip_quoted();
  if (separator == Separator::Space) return parser.skip_until_whitespace();
  if (separator == Separator::CommaWsp) return parser.skip_until_whitespace_or_comma();
  return parser.skip_until_semicolon();
}

bool take_separator(parse::Parser& parser, Separator separator) {
  if (separator == Separator::Space) return parser.take_whitespace();
  if (separator == Separator::CommaWsp) return parser.list_separator();
  parser.skip_whitespace();
  if (!parser.take_semicolons()) return false;
  parser.skip_whitespace();
  return true;
}

/// The text up to the first ASCII white space.
std::string_view first_token(std::string_view text) {
  const auto end =
      std::find_if(text.begin(), text.end(), [](char c) { return parse::is_ascii_whitespace(c); });
  return {text.begin(), end};
}

bool ends_in_open_escape(std::string_view token) {
  // A pair of backslashes is an escaped backslash, so only an odd count leaves one that escapes
  // the next character. If the token is all backslashes, `npos + 1` wraps to 0 and the whole size
  // is counted.
  const std::size_t backslashes = token.size() - (token.find_last_not_of('\\') + 1);
  return backslashes % 2 != 0;
}

}  // namespace

bool split_list(std::string_view text, Separator separator,
                parse::FunctionRef<bool(std::string_view)> read) {
  parse::Parser parser(parse::trim_start(text));
  if (parser.at_end()) return true;
  do {
    if (!read(take_item(parser, separator))) return false;
    // This comes before the separator, so that trailing white space ends a list split at spaces
    // instead of announcing another item.
    if (parse::trim_start(parser.rest()).empty()) return true;
  } while (take_separator(parser, separator));
  // Reached when an item is followed by something other than a separator, as in `"a"b`.
  return false;
}

std::optional<std::string_view> parse_id(std::string_view text) {
  // Any white space shortens the first token: `a b` gives 1 of 3 characters, and ` a` gives 0 of
  // 2.
  if (text.empty() || first_token(text).size() != text.size()) return std::nullopt;
  return text;
}

std::optional<std::vector<std::string_view>> split_tokens(std::string_view text) {
  std::vector<std::string_view> tokens;
  for (text = parse::trim_ascii(text); !text.empty();) {
    const std::string_view token = first_token(text);
    // For `"a b"` the quoted text has five characters but the token is only `"a`, so the list is
    // refused.
    if (parse::Parser parser(text); parser.at_quote() && parser.skip_quoted() != token) {
      return std::nullopt;
    }
    text = parse::trim_ascii(text.substr(token.size()));
    // The text has already moved past the token, so an open escape matters only if another token
    // follows.
    if (!text.empty() && ends_in_open_escape(token)) return std::nullopt;
    tokens.push_back(token);
  }
  return tokens;
}

std::optional<std::vector<std::string_view>> split_animation_values(std::string_view text) {
  std::vector<std::string_view> values;
  parse::Parser parser(text);
  do {
    parser.skip_whitespace();
    // An item is stored before a semicolon is looked for, so blank text still yields one item.
    values.push_back(take_item(parser, Separator::Semicolon));
    parser.skip_whitespace();
  } while (parser.expect_char(';'));
  if (!parser.at_end()) return std::nullopt;
  return values;
}

}  // namespace zuph::collections
