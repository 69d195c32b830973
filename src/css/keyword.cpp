/*
 * Looks words up in a table one by one; `Keyword::parse` borrows `parse_enum` with a plain index
 * and returns the table's spelling, whatever case was written.
 */
#include "css/keyword.hpp"

namespace zuph::css {

std::optional<Keyword> Keyword::parse(Input& input, KeywordTable table) {
  const auto index = parse_enum<std::size_t>(input, table);
  return index ? std::optional(Keyword{table[*index]}) : std::nullopt;
}

std::optional<std::size_t> find_keyword(KeywordTable table, std::string_view name) noexcept {
  for (std::size_t index = 0; index < table.size(); ++index) {
    if (parse::equals_ignoring_case(table[index], name)) return index;
  }
  return std::nullopt;
}

}  // namespace zuph::css
