#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zuph::optimiser {

/// Puts `_` before every capital and lowers those of ASCII: `removeXMLNS` is `remove_x_m_l_n_s`.
std::string to_snake_case(std::string_view text);

/// The key of the job that has the same snake-case form as `name`.
std::optional<std::string_view> find_job_key(std::string_view name);

}  // namespace zuph::optimiser
