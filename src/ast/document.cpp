/*
 * Makes, numbers and destroys the nodes of a tree. Each node is built in the arena by `alloc` and
 * listed in `nodes_`, where its index is its id; `renumber` and `discard_content` both preserve
 * that match. Making a node does not raise the edit count, but renumbering and discarding do.
 */
#include "ast/document.hpp"

#include <algorithm>
#include <cassert>
#include <memory>
#include <new>
#include <utility>

#include "ast/namespace_declaration.hpp"
#include "css/style_sheet.hpp"

namespace zuph::ast {

// `root_` is declared last, so the arena and the node list are already built when
// `create_fragment` uses them. The document node gets id 0.
Document::Document(std::string source) : source_(std::move(source)), root_(&create_fragment()) {}

Document::~Document() {
  // The nodes were made by placement new, so their destructors have to be called by hand.
  for (Node* node : nodes_) node->~Node();
}

void Document::renumber() {
  // Ids run from 0 to one below the size, so the size itself can mark a node not yet reached. With
  // nodes root, a, b, c, where b precedes a in the tree and c is detached, the new order is root,
  // b, a, c. Ids kept from before then name other nodes.
  const NodeId unnumbered = nodes_.size();
  std::vector<Node*> ordered;
  ordered.reserve(nodes_.size());
  const auto number = [&ordered](Node* node) {
    node->id_ = ordered.size();
    ordered.push_back(node);
  };
  for (Node* node : nodes_) node->id_ = unnumbered;
  for (Node* node = root_; node; node = node->next_within(*root_)) number(node);
  for (Node* node : nodes_) {
    if (node->id_ == unnumbered) number(node);
  }
  nodes_ = std::move(ordered);
  note_edit();
}

Element Document::create_element(ElementName name, Attributes attributes) {
  put_declarations_first(attributes);
  return Element(alloc(Node::ElementData{name, std::move(attributes)}));
}

Element Document::create_read_element(ElementName name, Attributes attributes) {
  assert(std::ranges::is_partitioned(attributes, is_namespace_declaration));
  return Element(alloc(Node::ElementData{name, std::move(attributes)}));
}

Node& Document::create_text(std::string_view text) { return alloc(text); }

Node& Document::create_comment(std::string_view text) { return alloc(Node::Comment{text}); }

Node& Document::create_processing_instruction(std::string_view target, std::string_view value) {
  return alloc(Node::Instruction{target, value});
}

Node& Document::create_style(css::StyleSheet sheet) {
  return alloc(std::make_unique<css::StyleSheet>(std::move(sheet)));
}

Node& Document::create_fragment() { return alloc(std::monostate()); }

void Document::discard_content(Element element) {
  element.node().remove_children();
  note_edit();
  // Popping from the back keeps ids equal to indexes. It stops only at `element`, so a later node
  // from elsewhere in the tree would be destroyed too.
  for (; nodes_.back() != &element.node(); nodes_.pop_back()) nodes_.back()->~Node();
}

Node& Document::alloc(Node::Data&& data) {
  // Growing first means that a node, once made, always reaches the list that destroys it.
  constexpr std::size_t kFirstCapacity = 64;
  // Capacity goes from 0 to 64, then 128, then 256, so `emplace_back` below never has to grow the
  // list.
  if (nodes_.size() == nodes_.capacity())
    nodes_.reserve(std::max(kFirstCapacity, 2 * nodes_.size()));
  void* storage = arena_.allocate(sizeof(Node), alignof(Node));
  return *nodes_.emplace_back(new (storage) Node(std::move(data), nodes_.size(), *this));
}

}  // namespace zuph::ast
