#include "actions/tree_rules.hpp"

#include <algorithm>

#include "ast/import.hpp"
#include "ast/namespace_declaration.hpp"

namespace zuph::actions {
namespace {

using ast::Attr;
using ast::NamespaceDeclaration;
using ast::Node;
using ast::NodeKind;

bool is_declaration(const Attr& attr) { return NamespaceDeclaration::from(attr).has_value(); }

bool fits(const Node& node, std::size_t depth) {
  if (depth > ast::kParseDepthLimit + 1) return false;
  for (const Node& child : node.children()) {
    if (!fits(child, depth + 1)) return false;
  }
  return true;
}

}  // namespace

bool is_xml_declaration(const Node& node) { return node.target() == "xml"; }

bool is_top_level(const Node& node) {
  return node.parent() && node.parent()->is(NodeKind::Document);
}

bool holds_elements(const Node& node) {
  const auto element = node.element();
  return element && !element->is(ast::ElementId::Style);
}

bool may_adopt(const Node& parent, const Node& child) {
  if (is_xml_declaration(child)) return false;
  if (parent.is(NodeKind::Document)) {
    return child.is(NodeKind::Comment) || child.is(NodeKind::ProcessingInstruction);
  }
  return holds_elements(parent);
}

std::size_t depth_of(const Node& node) {
  std::size_t depth = 0;
  for (const Node* above = node.parent(); above; above = above->parent()) ++depth;
  return depth;
}

Result<> check_depth(const Node& subtree, std::size_t depth) {
  if (fits(subtree, depth)) return {};
  return ActorError::parse_item("The document would nest too deeply to be loaded again");
}

void move_declarations(ast::Element from, ast::Element to) {
  const auto made_by_to = [&](const Attr& attr) {
    return std::ranges::any_of(to.attributes(), [&](const Attr& own) {
      const auto declaration = NamespaceDeclaration::from(own);
      return declaration && declaration->prefix == NamespaceDeclaration::from(attr)->prefix;
    });
  };
  ast::Attributes moved;
  for (const Attr& attr : from.attributes()) {
    if (is_declaration(attr) && !made_by_to(attr)) moved.push_back(attr);
  }
  from.remove_attributes_if(is_declaration);
  to.attributes().insert(to.attributes().begin(), moved.begin(), moved.end());
}

}  // namespace zuph::actions
