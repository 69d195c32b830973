#pragma once

#include <optional>
#include <string_view>

#include "css/keyword.hpp"
#include "parse/parser.hpp"

namespace zuph::collections {

/// The entry of `table` that is spelt exactly `word`: in SVG's own grammars case matters.
std::optional<css::Keyword> match_keyword(css::KeywordTable table, std::string_view word);

/// Consumes an XML name if it is exactly an entry of `table`.
std::optional<css::Keyword> parse_keyword(parse::Parser& parser, css::KeywordTable table);

}  // namespace zuph::collections
