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
/// `for_reloading`, names and declarations are written as the import gives them back, so that
/// the text reads back to a tree that is written the same.
tl::expected<std::string, WriterError> serialise(const Node& node, std::size_t expected_size = 0,
                                                 bool for_reloading = false);

}  // namespace zuph::ast
