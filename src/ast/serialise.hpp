#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tl/expected.hpp>

#include "ast/node.hpp"

namespace zuph::ast {

/// Why a tree cannot be written as XML. Only edits lead to these, never an import.
enum class WriterError : std::uint8_t { DeclarationNotFirst, TextOutsideElement };

std::string_view message(WriterError error);

/// What the writer tells of the text as it writes it, for a caller that must know how the text will
/// be loaded again.
struct WriteReport {
  /// For each node id of the document, the id that the import of the text gives the node; none
  /// for a node that the text does not hold, such as indentation or a node out of the tree.
  /// Adjacent texts are written as one, and get the same id.
  std::vector<std::optional<NodeId>> reloaded_ids;
  /// An attribute whose value the caller will only know once the rest is written.
  const Attr* marked = nullptr;
  /// Where the value of `marked` begins in the text, if it was written.
  std::optional<std::size_t> marked_at;
};

/// The subtree of `node` as minified XML. White space in text is collapsed where rendering
/// ignores it, and a prefix that is used outside its declaration's scope is declared anew.
///
/// Names are written as the import gives them back, so that the text reads back to a tree that is
/// written the same. `expected_size` saves regrowing the result; the size of the source is a good
/// guess. With `report`, of the whole document, it tells that too, at no more cost than writing.
tl::expected<std::string, WriterError> serialise(const Node& node, std::size_t expected_size = 0,
                                                 WriteReport* report = nullptr);

}  // namespace zuph::ast
