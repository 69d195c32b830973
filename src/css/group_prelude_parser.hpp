#pragma once

#include <optional>
#include <string_view>

#include "css/rule.hpp"

namespace zuph::css {

/// Reads what stands between the keyword of a grouping rule and its `{`.
using GroupPreludeParser = std::optional<GroupRule::Prelude> (*)(Input& input);

/// The parser for the at-rule of that keyword, or null if it is no grouping rule.
GroupPreludeParser find_group_prelude_parser(std::string_view keyword);

}  // namespace zuph::css
