#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <tl/expected.hpp>

#include "ast/node.hpp"

namespace zuph::ast {

/// Why a tree cannot be written as XML. Only edits lead to these, never an import.
enum class WriterError : std::uint8_t { DeclarationNotFirst, TextOutsideElement };

std::string_view message(WriterError error);

/// The subtree of `node` as minified XML. White space in text is collapsed where rendering
/// ignores it, and a prefix that is used outside its declaration's scope is declared anew.
///
/// `expected_size` saves regrowing the result; the size of the source is a good guess. With
/// `declarations_first`, namespace declarations come before the other attributes of each element,
/// as the import puts them: the text then reads back to a tree that is written the same.
tl::expected<std::string, WriterError> serialise(const Node& node, std::size_t expected_size = 0,
                                                 bool declarations_first = false);

}  // namespace zuph::ast
