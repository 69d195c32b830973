#include "actions/structure.hpp"

#include <cstddef>
#include <ranges>
#include <tuple>
#include <utility>
#include <vector>

#include "actions/tree_rules.hpp"

namespace zuph::actions {
namespace {

using ast::Node;
using ast::NodeKind;

/// A copy stands below the root element, the state element and the clipboard.
constexpr std::size_t kClipboardDepth = 4;

/// The document node is copied as its children.
Nodes copyable(const Nodes& nodes) {
  Nodes originals;
  for (Node* node : nodes) {
    if (node->is(NodeKind::Document)) {
      for (Node& child : node->children()) originals.push_back(&child);
    } else {
      originals.push_back(node);
    }
  }
  // A sheet out of its `<style>` is a text once the clipboard is saved.
  std::erase_if(originals, [](const Node* node) {
    return is_xml_declaration(*node) || node->is(NodeKind::Style);
  });
  return originals;
}

bool is_indentation(const Node& node) {
  return node.is(NodeKind::Text) && ast::is_all_xml_whitespace(node.text());
}

/// Whether the children of the root element would make a document without it. A `<style>` would
/// make one that cannot hold the state.
bool holds_a_document(const Node& root) {
  std::size_t elements = 0;
  for (const Node& child : root.children()) {
    if (child.is(NodeKind::Element)) {
      if (!holds_elements(child)) return false;
      ++elements;
    } else if (!is_indentation(child) && !may_adopt(*root.parent(), child)) {
      return false;
    }
  }
  return elements == 1;
}

bool is_movable(const Node& node) { return node.parent() && !is_xml_declaration(node); }

/// Where a node stood, so that moving it can be taken back.
struct Place {
  explicit Place(Node& moved) : node(&moved), parent(moved.parent()), next(moved.next_sibling()) {}

  /// Right after the move, or after those made later have been taken back.
  void restore() const {
    if (next) {
      next->insert_before(*node);
    } else {
      parent->append_child(*node);
    }
  }

  Node* node;
  Node* parent;
  Node* next;
};

/// Makes each node the first child of its next sibling, and tells where each stood before. Stops
/// at the first that would nest too deeply.
Result<> step_into_siblings(const Nodes& nodes, std::vector<Place>& made) {
  for (Node* node : nodes) {
    Node* next = node->next_sibling();
    if (!next || !may_adopt(*next, *node)) continue;
    if (auto fits = check_depth(*node, depth_of(*next) + 1); !fits) return fits;
    made.emplace_back(*node);
    next->prepend_child(*node);
  }
  return {};
}

}  // namespace

Result<CheckedEdit<>> copy(ActorState& state, const Nodes& nodes) {
  Nodes originals = copyable(nodes);
  for (const Node* node : originals) {
    if (auto fits = check_depth(*node, kClipboardDepth); !fits) return Failure(fits.error());
  }
  return CheckedEdit<>([&state, originals = std::move(originals)] {
    Node& clipboard = state.clipboard();
    clipboard.remove_children();
    for (const Node* node : originals) clipboard.append_child(node->deep_clone(state.document()));
    join_adjacent_texts(clipboard, {});
    state.set_ui({Ui::Copy{}});
  });
}

Result<CheckedEdit<Nodes>> paste(ActorState& state, const Nodes& nodes) {
  std::vector<std::pair<Node*, const Node*>> pastes;
  if (const auto clipboard = state.copied()) {
    for (Node* target : nodes) {
      const std::size_t depth = depth_of(*target) + 1;
      for (const Node& original : clipboard->children()) {
        if (!may_adopt(*target, original)) continue;
        if (const auto fits = check_depth(original, depth); !fits) return Failure(fits.error());
        pastes.emplace_back(target, &original);
      }
    }
  }
  return CheckedEdit<Nodes>([&state, pastes = std::move(pastes)] {
    state.clipboard();
    Nodes copies;
    for (const auto& [target, original] : pastes) {
      target->append_child(*copies.emplace_back(&original->deep_clone(state.document())));
    }
    return copies;
  });
}

Nodes duplicate(ast::Document& document, const Nodes& nodes) {
  // Every copy is made before any is placed, so that a node and its ancestors, selected in any
  // order, are copied as they were: placed one by one, each copy would double those within it.
  Nodes originals;
  Nodes copies;
  for (Node* node : nodes) {
    if (!node->parent() || !may_adopt(*node->parent(), *node)) continue;
    originals.push_back(node);
    copies.push_back(&node->deep_clone(document));
  }
  for (std::size_t index = 0; index < originals.size(); ++index) {
    originals[index]->insert_after(*copies[index]);
  }
  return copies;
}

void delete_nodes(const Nodes& nodes) {
  for (Node* node : nodes) {
    if (!is_top_level(*node) || !node->is(NodeKind::Element)) node->remove();
  }
}

Nodes flatten(const Nodes& nodes) {
  Nodes children;
  for (Node* node : nodes) {
    // The content of a `<style>` is its sheet, which would not style anything in its parent.
    if (!holds_elements(*node) || !node->parent()) continue;
    const bool is_root = is_top_level(*node);
    if (is_root && !holds_a_document(*node)) continue;
    if (is_root) move_declarations(*node->element(), *node->child_elements().begin());
    for (Node& child : node->children()) {
      if (is_root && is_indentation(child)) {
        child.remove();
      } else {
        children.push_back(&child);
      }
    }
    node->replace_with_children();
  }
  return children;
}

void front(const Nodes& nodes) {
  for (Node* node : nodes | std::views::reverse) {
    if (!is_movable(*node)) continue;
    Node& first = *node->parent()->first_child();
    if (is_xml_declaration(first)) {
      first.insert_after(*node);
    } else {
      first.insert_before(*node);
    }
  }
}

void back(const Nodes& nodes) {
  for (Node* node : nodes) {
    if (is_movable(*node)) node->parent()->append_child(*node);
  }
}

void push(const Nodes& nodes) {
  for (Node* node : nodes | std::views::reverse) {
    if (is_movable(*node) && node->next_sibling()) node->next_sibling()->insert_after(*node);
  }
}

void pull(const Nodes& nodes) {
  for (Node* node : nodes) {
    Node* previous = node->previous_sibling();
    if (previous && is_movable(*previous)) previous->insert_before(*node);
  }
}

Result<CheckedEdit<>> step_in(const Nodes& nodes) {
  // Where a node goes depends on the nodes moved before it, so the moves are tried and taken back.
  std::vector<Place> made;
  const auto fits = step_into_siblings(nodes, made);
  for (const Place& place : made | std::views::reverse) place.restore();
  if (!fits) return Failure(fits.error());
  return CheckedEdit<>([nodes] {
    std::vector<Place> moves;
    std::ignore = step_into_siblings(nodes, moves);
  });
}

void step_out(const Nodes& nodes) {
  for (Node* node : nodes) {
    Node* parent = node->parent();
    if (parent && parent->parent() && may_adopt(*parent->parent(), *node)) {
      parent->insert_before(*node);
    }
  }
}

}  // namespace zuph::actions
