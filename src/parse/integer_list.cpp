#include "parse/integer_list.hpp"

#include <cstddef>

#include "parse/parser.hpp"

namespace zuph::parse {
namespace {

/// White space, any number of commas, and white space again.
bool skip_separators(Parser& parser) {
  const std::size_t before = parser.rest().size();
  parser.skip_whitespace();
  while (parser.expect_char(',')) {
  }
  parser.skip_whitespace();
  return parser.rest().size() < before;
}

}  // namespace

tl::expected<std::vector<std::uint32_t>, ParseError> parse_integer_list(std::string_view text) {
  std::vector<std::uint32_t> values;
  Parser list(trim_start(text));
  do {
    Parser item(list.at_quote() ? list.skip_quoted() : list.skip_until_whitespace_or_comma());
    const auto value = item.integer();
    if (!value) {
      // A first item of nothing, or of nothing but signs, stands for the empty list.
      if (values.empty() && item.at_end() && value.error() == ParseError::InvalidNumber) break;
      return tl::unexpected(value.error());
    }
    if (!item.at_end()) return tl::unexpected(ParseError::UnexpectedTrailing);
    values.push_back(static_cast<std::uint32_t>(*value));
  } while (skip_separators(list) && !list.at_end());

  if (!trim_start(list.rest()).empty()) return tl::unexpected(ParseError::UnexpectedTrailing);
  return values;
}

}  // namespace zuph::parse
