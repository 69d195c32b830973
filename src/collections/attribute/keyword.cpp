/*
 * Matches words against a keyword table by linear search, and builds the result from the table's
 * entry rather than from the input.
 */
#include "collections/attribute/keyword.hpp"

#include <algorithm>

namespace zuph::collections {

std::optional<css::Keyword> match_keyword(css::KeywordTable table, std::string_view word) {
  const auto found = std::find(table.begin(), table.end(), word);
  if (found == table.end()) return std::nullopt;
  return css::Keyword{*found};
}

std::optional<css::Keyword> parse_keyword(parse::Parser& parser, css::KeywordTable table) {
  parse::Parser ahead = parser;
  const auto keyword = match_keyword(table, ahead.ident().value_or(""));
  // The parser moves only on a match.
  if (keyword) parser = ahead;
  return keyword;
}

}  // namespace zuph::collections
