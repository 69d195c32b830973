#pragma once

#include <string_view>

#include "ast/node.hpp"
#include "parse/arena.hpp"
#include "parse/function_ref.hpp"

// Text that no grammar has read may still name ids. These err on the side of finding too many.

namespace zuph::ast {

using IdReader = parse::FunctionRef<void(std::string_view)>;

/// Shows `reader` every id that a `#` in `text` may begin.
void read_raw_references(std::string_view text, parse::Arena& arena, IdReader reader);

/// The same for an unparsed attribute, with the ids that its name lets it hold without a `#`.
void read_raw_references(const Attr& attr, parse::Arena& arena, IdReader reader);

}  // namespace zuph::ast
