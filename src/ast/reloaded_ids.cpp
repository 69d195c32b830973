#include "ast/reloaded_ids.hpp"

#include <utility>

#include "ast/import.hpp"
#include "ast/serialise.hpp"

namespace zuph::ast {
namespace {

bool is_written_as_text(const Node& node) {
  return node.is(NodeKind::Text) || node.is(NodeKind::Style);
}

// Markup comes back one for one, and the texts between two pieces of it as one node or none.
void pair_up(const Node& live, const Node& reloaded, std::vector<std::optional<NodeId>>& ids) {
  ids[live.id()] = reloaded.id();
  const Node* twin = reloaded.first_child();
  for (const Node& child : live.children()) {
    if (!twin) return;
    if (is_written_as_text(child)) {
      if (is_written_as_text(*twin)) ids[child.id()] = twin->id();
      continue;
    }
    // A sheet stands for all the content of its element.
    if (twin->is(NodeKind::Style)) continue;
    if (twin->is(NodeKind::Text)) twin = twin->next_sibling();
    if (!twin) return;
    pair_up(child, *twin, ids);
    twin = twin->next_sibling();
  }
}

}  // namespace

std::vector<std::optional<NodeId>> reloaded_ids(const Document& document) {
  std::vector<std::optional<NodeId>> ids(document.node_count());
  auto text = serialise(document.root(), document.source().size());
  if (!text) return ids;
  Document reloaded(std::move(*text));
  if (import_xml(reloaded)) pair_up(document.root(), reloaded.root(), ids);
  return ids;
}

}  // namespace zuph::ast
