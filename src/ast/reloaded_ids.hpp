#pragma once

#include <optional>
#include <vector>

#include "ast/document.hpp"

namespace zuph::ast {

/// For each id of the document, the id that the node will have once the document has been
/// serialised and imported again; none for a node that does not survive that, such as
/// indentation. Adjacent texts get the same id. Costs one serialisation and one import.
std::vector<std::optional<NodeId>> reloaded_ids(const Document& document);

}  // namespace zuph::ast
