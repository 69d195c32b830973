#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "collections/content_type/content_type.hpp"
#include "parse/function_ref.hpp"

namespace zuph::collections {

/// Hands `read` the text of each item of a list; blank text has none. A run of separators counts
/// as one. False if the list is malformed, or as soon as `read` refuses an item.
bool split_list(std::string_view text, Separator separator,
                parse::FunctionRef<bool(std::string_view)> read);

/// The one id that `text` holds. Renderers take the whole text for the id, so `id=" a"` is not
/// the target of `url(#a)`: no ASCII white space may stand anywhere in it.
std::optional<std::string_view> parse_id(std::string_view text);

/// The names of `class`, or a list of ids. A quote or a backslash that reaches across white space
/// refuses the list.
std::optional<std::vector<std::string_view>> split_tokens(std::string_view text);

/// The items of an animation's `values`. Empty ones count: `on;;off` goes with three key times.
std::optional<std::vector<std::string_view>> split_animation_values(std::string_view text);

}  // namespace zuph::collections
