#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <tl/expected.hpp>

#include "parse/parse_error.hpp"

namespace zuph::parse {

/// Reads integers separated by commas or white space: the editor's lists of node ids. A negative
/// integer keeps its bits.
tl::expected<std::vector<std::uint32_t>, ParseError> parse_integer_list(std::string_view text);

}  // namespace zuph::parse
