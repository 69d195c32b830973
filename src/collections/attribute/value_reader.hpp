#pragma once

#include <string_view>

#include "collections/attribute/attr_id.hpp"
#include "collections/attribute/value.hpp"
#include "parse/arena.hpp"

namespace zuph::collections {

/// Reads the whole of `text` by the grammar of `id` into `value`, which is left as it was if the
/// grammar refuses.
void read_value(AttrId id, std::string_view text, parse::Arena& arena, Value& value);

}  // namespace zuph::collections
