/*
 * Answers whether a change to the tree is allowed, and tidies up after some changes. The tests
 * only read: some judge a node by its kind and its parent, others measure how deep a subtree would
 * reach once nodes are wrapped or taken out. Two functions do change the tree, one merging
 * neighbouring texts and the other moving namespace declarations between elements.
 */
#include "actions/tree_rules.hpp"

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <unordered_map>

#include "ast/facts/sheets.hpp"
#include "ast/import.hpp"
#include "ast/namespace_declaration.hpp"

namespace zuph::actions {
namespace {

using ast::Attr;
using ast::NamespaceDeclaration;
using ast::Node;
using ast::NodeKind;

Failure too_deep() {
  return ActorError::parse_item("The document would nest too deeply to be loaded again");
}

bool is_in(const NodeMarks* marks, const Node& node) { return marks && marks->contains(node); }

bool fits(const Node& node, std::size_t depth, const Reshaping& reshaping) {
  // A wrapper pushes the node and all below it one level down. A node at the limit itself still
  // fits when wrapped, but a child of it would not.
  if (is_in(reshaping.wrapped, node)) ++depth;
  if (depth > ast::kParseDepthLimit + 1) return false;
  // The childless node left here must fit too, so this comes after the depth test. What is below
  // goes away with the marked node.
  if (is_in(reshaping.taken_out, node)) return true;
  for (const Node& child : node.children()) {
    if (!fits(child, depth + 1, reshaping)) return false;
  }
  return true;
}

bool is_text(const Node* node) { return node && node->is(NodeKind::Text); }

}  // namespace

bool is_xml_declaration(const Node& node) { return node.target() == "xml"; }

bool is_top_level(const Node& node) {
  return node.parent() && node.parent()->is(NodeKind::Document);
}

bool holds_elements(const Node& node) {
  const auto element = node.element();
  return element && !ast::holds_sheet(*element);
}

bool may_adopt(const Node& parent, const Node& child) {
  // A sheet anywhere else is written as a text, which no longer styles anything.
  if (is_xml_declaration(child) || child.is(NodeKind::Style)) return false;
  if (parent.is(NodeKind::Document)) {
    return child.is(NodeKind::Comment) || child.is(NodeKind::ProcessingInstruction);
  }
  return holds_elements(parent);
}

std::size_t depth_of(const Node& node) {
  // The document node gets 0, and so does a detached node.
  std::size_t depth = 0;
  for (const Node* above = node.parent(); above; above = above->parent()) ++depth;
  return depth;
}

void NodeMarks::insert(const Node& node) {
  // Marks are indexed by node id, so nodes with the same id would count as one.
  if (node.id() >= marks_.size()) marks_.resize(node.id() + 1);
  marks_[node.id()] = true;
}

bool NodeMarks::contains(const Node& node) const {
  return node.id() < marks_.size() && marks_[node.id()];
}

Result<> check_depth(const Node& subtree, std::size_t depth, const Reshaping& reshaping) {
  if (fits(subtree, depth, reshaping)) return {};
  return too_deep();
}

Result<> check_depth_below(const Node& parent) {
  if (depth_of(parent) <= ast::kParseDepthLimit) return {};
  return too_deep();
}

Nodes join_adjacent_texts(Node& top, Nodes nodes) {
  std::unordered_map<const Node*, Node*> joined_into;
  std::string text;
  for (Node* node = &top; node; node = node->next_within(top)) {
    if (!is_text(node) || !is_text(node->next_sibling())) continue;
    text = node->text();
    // `next` has just been removed, so `node` is asked for its neighbour again. Texts a, b and c
    // end as abc in the first, with b and c both mapped straight to it, so one lookup is enough
    // below. If a and b were both in `nodes`, the first stands there twice.
    for (Node* next = node->next_sibling(); is_text(next); next = node->next_sibling()) {
      text += next->text();
      next->remove();
      joined_into.emplace(next, node);
    }
    node->set_text_content(text);
  }
  if (joined_into.empty()) return nodes;
  for (Node*& node : nodes) {
    if (const auto found = joined_into.find(node); found != joined_into.end()) node = found->second;
  }
  return nodes;
}

void move_declarations(ast::Element from, ast::Element to) {
  const collections::Prefix& own = to.name().prefix();
  // `to` makes the declaration itself, or its own name needs the prefix for another namespace.
  const auto stays = [&](const Attr& attr) {
    const auto declaration = NamespaceDeclaration::from(attr);
    if (!declaration) return true;
    if (declaration->prefix == own.value() && declaration->uri != own.ns().uri()) return true;
    return std::ranges::any_of(to.attributes(), [&](const Attr& made) {
      const auto other = NamespaceDeclaration::from(made);
      return other && other->prefix == declaration->prefix;
    });
  };
  ast::Attributes moved;
  std::ranges::copy_if(from.attributes(), std::back_inserter(moved), std::not_fn(stays));
  // `stays` looks at what `to` declares, so this must come before the insertion: afterwards each
  // moved declaration would be found in `to` and stay in `from` as well.
  from.remove_attributes_if(std::not_fn(stays));
  to.insert_attributes(0, std::move(moved));
}

}  // namespace zuph::actions
