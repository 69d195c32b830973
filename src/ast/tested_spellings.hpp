#pragma once

#include <span>
#include <string_view>

#include "ast/document.hpp"

namespace zuph::ast {

/// A typed attribute with the text that its element was written with.
struct WrittenValue {
  Attr* attr;
  std::string_view text;
};

/// Holds as `Unparsed` the typed attributes that a selector tests, and any other that would be
/// written differently: `[fill="#ff0000"]` does not match `fill="red"`.
void keep_tested_spellings(const Node& root, std::span<const WrittenValue> values);

}  // namespace zuph::ast
