#pragma once

#include "ast/document.hpp"

namespace zuph::ast {

/// Holds as `Unparsed` the attributes that a selector tests and that would be written differently:
/// `[fill="#ff0000"]` does not match `fill="red"`. The tree must be as the import built it.
void keep_tested_spellings(Document& document);

}  // namespace zuph::ast
