#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "collections/attribute/attr.hpp"
#include "collections/element/element_name.hpp"

namespace zuph::css {
struct StyleSheet;
}

namespace zuph::ast {

using collections::Attr;
using collections::AttrId;
using collections::AttrName;
using collections::ElementId;
using collections::ElementName;

class Document;
class Element;

namespace detail {
template <class Step>
class Range;
struct ChildStep;
struct ChildElementStep;
struct DescendantStep;
}  // namespace detail

/// A node's position in its document's list: allocation order, until the document is renumbered.
using NodeId = std::size_t;

/// An element's attributes in order, namespace declarations first (`put_declarations_first`).
using Attributes = std::vector<Attr>;

/// `Style` is the parsed content of a `<style>`, and its only child.
enum class NodeKind : std::uint8_t {
  Document,
  Element,
  ProcessingInstruction,
  Comment,
  Text,
  Style,
};

/// One node of a `Document`, which owns it. A node that leaves the tree stays valid, detached.
/// Every edit below counts towards the document's `edit_count`.
///
/// Include `ast/element.hpp` to use the members that give elements and ranges.
class Node {
 public:
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  NodeKind kind() const { return static_cast<NodeKind>(data_.index()); }
  bool is(NodeKind wanted) const { return kind() == wanted; }
  NodeId id() const { return id_; }
  /// The document that made the node and owns it.
  Document& document() const { return *document_; }

  Node* parent() const { return parent_; }
  Node* first_child() const { return first_child_; }
  Node* last_child() const { return last_child_; }
  Node* next_sibling() const { return next_sibling_; }
  Node* previous_sibling() const { return previous_sibling_; }

  /// The node as an element, if it is one.
  inline std::optional<Element> element() const;
  /// The node itself or its first child, whichever is the first element. On the document node
  /// this is the root element.
  std::optional<Element> find_element() const;

  /// The children, as `Node&` and as `Element`. A loop may remove or replace the current one.
  inline detail::Range<detail::ChildStep> children() const;
  inline detail::Range<detail::ChildElementStep> child_elements() const;
  /// The elements below the node in document order. A loop must not detach the current one.
  inline detail::Range<detail::DescendantStep> descendants() const;
  /// The elements below the node, level by level.
  std::vector<Element> breadth_first() const;

  /// The node after this one in document order, or null at the end of the tree under `root`.
  Node* next_within(const Node& root) const {
    if (first_child_) return first_child_;
    for (const Node* node = this; node && node != &root; node = node->parent_) {
      if (node->next_sibling_) return node->next_sibling_;
    }
    return nullptr;
  }

  /// Whether `other` is a child or a deeper descendant.
  bool contains(const Node& other) const;

  /// The text of a text node or a comment, or the value of a processing instruction; else empty.
  std::string_view text() const;
  /// The target of a processing instruction; else empty.
  std::string_view target() const;
  /// The sheet of a `Style` node; else null.
  css::StyleSheet* style_sheet() const;

  /// The texts, comments, instruction values and sheets of the whole subtree, joined. Empty for
  /// an element that holds only white space.
  std::string text_content() const;
  /// Whether every child, if there is any, is a text of nothing but XML white space.
  bool only_whitespace_children() const;
  /// Replaces the children of an element by one text node, or the text of a text node. `text` is
  /// copied.
  void set_text_content(std::string_view text);

  /// Whether this is the document's root element, the one element child of its document node.
  /// There is no document without it, so no edit below takes it out of that node unless another
  /// element takes its place there: such an edit does nothing.
  bool is_root_element() const;

  /// Each of these first takes the given node from wherever it is; it must not contain this one.
  /// A node without a parent has no place beside it, so the last three then do nothing.
  void append_child(Node& child);
  void prepend_child(Node& child);
  void insert_before(Node& sibling);
  void insert_after(Node& sibling);
  void replace_with(Node& replacement);

  /// Detaches the node, with its subtree.
  void remove();
  /// Detaches all children.
  void remove_children();
  /// Puts the children in the node's place, leaving it detached and empty.
  void replace_with_children();

  /// A detached copy of the subtree.
  Node& deep_clone(Document& document) const;

 private:
  friend class Document;
  friend class Element;

  struct ElementData {
    ElementName name;
    Attributes attributes;
  };
  struct Instruction {
    std::string_view target;
    std::string_view value;
  };
  struct Comment {
    std::string_view text;
  };
  /// In the order of `NodeKind`.
  using Data = std::variant<std::monostate, ElementData, Instruction, Comment, std::string_view,
                            std::unique_ptr<css::StyleSheet>>;

  Node(Data&& data, NodeId id, Document& document);
  ~Node();

  /// Whether the node may be taken from its place to go under `parent`, or nowhere.
  bool may_move_to(const Node* parent) const;
  void link(Node* parent, Node* previous, Node* next);
  void unlink();

  Data data_;
  Node* parent_ = nullptr;
  Node* next_sibling_ = nullptr;
  Node* first_child_ = nullptr;
  Node* previous_sibling_ = nullptr;
  Node* last_child_ = nullptr;
  Document* document_;
  NodeId id_;
};

/// Whether `text` is empty or all XML white space. No-break and other Unicode spaces are content.
bool is_all_xml_whitespace(std::string_view text);

}  // namespace zuph::ast
