/*
 * Reads, edits and copies the tree through the links that nodes hold to their parent, siblings and
 * outer children. An edit that moves a node first asks `may_move_to`, which keeps the root element
 * in place, and then goes through `unlink` and `link`. Those two keep both ends of each link in
 * step and report the edit to the document. Detaching frees nothing, as the document owns the
 * nodes.
 */
#include "ast/node.hpp"

#include <algorithm>
#include <span>
#include <utility>

#include "ast/document.hpp"
#include "ast/element.hpp"
#include "css/printer.hpp"
#include "css/style_sheet.hpp"
#include "parse/characters.hpp"

namespace zuph::ast {
namespace {

Node& shallow_clone(const Node& node, Document& document) {
  switch (node.kind()) {
    case NodeKind::Element: {
      const std::span<const Attr> attributes = node.element()->attributes();
      return document.create_element(node.element()->name(), {attributes.begin(), attributes.end()})
          .node();
    }
    case NodeKind::ProcessingInstruction:
      return document.create_processing_instruction(node.target(), node.text());
    case NodeKind::Comment: return document.create_comment(node.text());
    case NodeKind::Text: return document.create_text(node.text());
    case NodeKind::Style: return document.create_style(*node.style_sheet());
    case NodeKind::Document: break;
  }
  // A document node is copied as a fragment, to which `deep_clone` then appends the copied
  // children.
  return document.create_fragment();
}

}  // namespace

bool is_all_xml_whitespace(std::string_view text) {
  return std::all_of(text.begin(), text.end(), parse::is_xml_whitespace);
}

Node::Node(Data&& data, NodeId id, Document& document)
    : data_(std::move(data)), document_(&document), id_(id) {}

// Defined here because the header only declares `css::StyleSheet`, and deleting the sheet held in
// `data_` needs the complete type.
Node::~Node() = default;

std::optional<Element> Node::find_element() const {
  if (is(NodeKind::Element)) return element();
  for (const Element child : child_elements()) return child;
  return std::nullopt;
}

std::vector<Element> Node::breadth_first() const {
  std::vector<Element> queue;
  for (const Element child : child_elements()) queue.push_back(child);
  // The result doubles as the queue: entries before `next` have been expanded. An index is used
  // because `push_back` may reallocate and invalidate iterators.
  for (std::size_t next = 0; next < queue.size(); ++next) {
    for (const Element child : queue[next].child_elements()) queue.push_back(child);
  }
  return queue;
}

bool Node::contains(const Node& other) const {
  // Starting at the parent means that a node does not contain itself.
  const Node* ancestor = other.parent_;
  while (ancestor && ancestor != this) ancestor = ancestor->parent_;
  return ancestor != nullptr;
}

std::string_view Node::text() const {
  if (const auto* text = std::get_if<std::string_view>(&data_)) return *text;
  if (const auto* comment = std::get_if<Comment>(&data_)) return comment->text;
  if (const auto* instruction = std::get_if<Instruction>(&data_)) return instruction->value;
  return {};
}

std::string_view Node::target() const {
  const auto* instruction = std::get_if<Instruction>(&data_);
  return instruction ? instruction->target : std::string_view();
}

css::StyleSheet* Node::style_sheet() const {
  const auto* sheet = std::get_if<std::unique_ptr<css::StyleSheet>>(&data_);
  return sheet ? sheet->get() : nullptr;
}

std::string Node::text_content() const {
  std::string content;
  // The white space test covers this node's own children only: `<a><b> </b></a>` still gives one
  // space for `a`, because `b` is not a text.
  if (is(NodeKind::Document) || (is(NodeKind::Element) && only_whitespace_children())) {
    return content;
  }
  for (const Node* node = this; node; node = node->next_within(*this)) {
    content += node->text();
    if (const css::StyleSheet* sheet = node->style_sheet()) {
      css::Printer printer(content, /*minify=*/false);
      write(*sheet, printer);
    }
  }
  return content;
}

bool Node::only_whitespace_children() const {
  for (const Node& child : children()) {
    if (!child.is(NodeKind::Text) || !is_all_xml_whitespace(child.text())) return false;
  }
  return true;
}

// Does nothing on a node that is neither a text nor an element.
void Node::set_text_content(std::string_view text) {
  if (is(NodeKind::Text)) {
    data_ = document_->alloc_str(text);
    document_->note_edit();
  } else if (is(NodeKind::Element)) {
    remove_children();
    append_child(document_->create_text(document_->alloc_str(text)));
  }
}

bool Node::is_root_element() const {
  if (!is(NodeKind::Element) || parent_ != &document_->root()) return false;
  // With two elements under the document node, neither counts as the root. `replace_with` and
  // `replace_with_children` rely on this: once another element stands beside the old root, the old
  // one may go.
  for (const Element other : parent_->child_elements()) {
    if (&other.node() != this) return false;
  }
  return true;
}

// Reordering under the same parent is always allowed; a null `parent` asks whether the node may be
// detached.
bool Node::may_move_to(const Node* parent) const { return parent_ == parent || !is_root_element(); }

// The node must be detached, and `previous` and `next` must be neighbours under `parent`. Null for
// either means that end of the child list.
void Node::link(Node* parent, Node* previous, Node* next) {
  parent_ = parent;
  previous_sibling_ = previous;
  next_sibling_ = next;
  (previous ? previous->next_sibling_ : parent->first_child_) = this;
  (next ? next->previous_sibling_ : parent->last_child_) = this;
  document_->note_edit();
}

void Node::unlink() {
  // A detached node returns early, so it counts no edit. The node's own child links stay, which is
  // why its subtree goes with it.
  if (!parent_) return;
  (previous_sibling_ ? previous_sibling_->next_sibling_ : parent_->first_child_) = next_sibling_;
  (next_sibling_ ? next_sibling_->previous_sibling_ : parent_->last_child_) = previous_sibling_;
  parent_ = previous_sibling_ = next_sibling_ = nullptr;
  document_->note_edit();
}

void Node::append_child(Node& child) {
  if (!child.may_move_to(this)) return;
  child.unlink();
  // `last_child_` must be read after the unlink. Appending B to a parent that holds A, B first
  // makes A the last child; read earlier, it would link B to itself.
  child.link(this, last_child_, nullptr);
}

void Node::prepend_child(Node& child) {
  if (!child.may_move_to(this)) return;
  child.unlink();
  child.link(this, nullptr, first_child_);
}

void Node::insert_before(Node& sibling) {
  // Inserting a node beside itself has to stop here, since the unlink would clear the `parent_`
  // that the link then needs.
  if (!parent_ || &sibling == this || !sibling.may_move_to(parent_)) return;
  sibling.unlink();
  sibling.link(parent_, previous_sibling_, this);
}

void Node::insert_after(Node& sibling) {
  if (!parent_ || &sibling == this || !sibling.may_move_to(parent_)) return;
  sibling.unlink();
  sibling.link(parent_, this, next_sibling_);
}

void Node::replace_with(Node& replacement) {
  if (&replacement == this || (!replacement.is(NodeKind::Element) && !may_move_to(nullptr))) return;
  insert_after(replacement);
  remove();
}

void Node::remove() {
  if (may_move_to(nullptr)) unlink();
}

void Node::remove_children() {
  // On the document node, the last element left stays: of two elements the first is detached,
  // which makes the second the root.
  for (Node& child : children()) child.remove();
}

void Node::replace_with_children() {
  // Worked out before the loop, which moves the child elements away. A root element that holds
  // only text therefore stays as it is.
  const bool leaves_an_element = !child_elements().empty() || may_move_to(nullptr);
  if (!leaves_an_element) return;
  for (Node& child : children()) insert_before(child);
  remove();
}

Node& Node::deep_clone(Document& document) const {
  Node& copy = shallow_clone(*this, document);
  for (const Node& child : children()) copy.append_child(child.deep_clone(document));
  return copy;
}

}  // namespace zuph::ast
