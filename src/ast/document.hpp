#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ast/element.hpp"
#include "ast/node.hpp"
#include "parse/arena.hpp"

namespace zuph::ast {

/// Owns a tree: its nodes, the source that their texts are borrowed from, and the arena that
/// holds every other text and name. Nothing is freed before the whole of it is.
class Document {
 public:
  /// A document with only its document node. `import_xml` builds the tree from `source`.
  explicit Document(std::string source = {});
  ~Document();
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  std::string_view source() const { return source_; }
  parse::Arena& arena() { return arena_; }
  /// A copy of `text` that lives as long as the document.
  std::string_view alloc_str(std::string_view text) { return arena_.keep(text); }

  /// The document node, parent of the root element and of what stands beside it.
  Node& root() const { return *root_; }
  std::optional<Element> root_element() const { return root_->find_element(); }

  /// The node with this id, attached or not; null when there is none.
  Node* get(NodeId id) const { return id < nodes_.size() ? nodes_[id] : nullptr; }
  /// One more than the highest id, so that a vector of this size can be indexed by id.
  std::size_t node_count() const { return nodes_.size(); }
  /// Numbers the tree in document order from 0, then the detached nodes in their present order.
  void renumber();

  /// How many times the tree has changed: its shape, a name, a text, an attribute list, or the
  /// numbering. What is learnt from the tree keeps the count it was learnt at, and is stale once
  /// the count has moved on. A value changed in place through a pointer is not seen.
  std::uint64_t edit_count() const { return edit_count_; }
  void note_edit() { ++edit_count_; }

  /// Each of these makes a detached node. Texts are borrowed: see `alloc_str`. An element has its
  /// namespace declarations first, as `Element` keeps them.
  Element create_element(ElementName name, Attributes attributes = {});
  /// The same for the import, which reads the declarations first and so has nothing to move:
  /// builds with assertions check it.
  Element create_read_element(ElementName name, Attributes attributes);
  Node& create_text(std::string_view text);
  Node& create_comment(std::string_view text);
  Node& create_processing_instruction(std::string_view target, std::string_view value);
  Node& create_style(css::StyleSheet sheet);
  /// A further node of the kind `Document`, which is written as nothing but its children.
  Node& create_fragment();

  /// Destroys the descendants of `element`, which must be all the nodes that were made after it.
  void discard_content(Element element);

 private:
  Node& alloc(Node::Data&& data);

  std::string source_;
  parse::Arena arena_;
  std::vector<Node*> nodes_;
  std::uint64_t edit_count_ = 0;
  Node* root_;
};

}  // namespace zuph::ast
