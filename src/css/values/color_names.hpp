#pragma once

#include <optional>
#include <string_view>

#include "css/values/color.hpp"

namespace zuph::css {

/// The colour that a keyword stands for, in any ASCII case: a named or a system colour,
/// `transparent` or `currentColor`.
std::optional<Color> find_named_color(std::string_view name);

/// The keyword in lower case.
std::string_view name_of(SystemColor color);

/// The colour's name if it is shorter than its hexadecimal form, else nothing.
std::string_view short_name_of(Rgba color);

}  // namespace zuph::css
