#pragma once

#include <cstddef>
#include <string>

#include <tl/expected.hpp>

#include "ast/document.hpp"

namespace zuph::ast {

/// The deepest element that may have children, the root element being at depth 1. Everything
/// that recurses over the tree relies on this.
inline constexpr std::size_t kParseDepthLimit = 1024;

/// Why a text could not be imported: it is not well-formed XML, or it nests too deeply.
struct XmlParseError {
  std::string message;
};

/// What the import tells of the tree that it has built.
struct Imported {
  /// Whether it holds a value as written for a selector that may test it (`tested_spellings.hpp`),
  /// which is to be read again once no selector does.
  bool holds_tested_spellings = false;
};

/// Builds the tree of a new document from its source, with names resolved and attribute values
/// and style sheets parsed. After an error the document is of no use.
tl::expected<Imported, XmlParseError> import_xml(Document& document);

}  // namespace zuph::ast
