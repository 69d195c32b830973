#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "ast/namespace_declaration.hpp"
#include "ast/node.hpp"

namespace zuph::parse {
class Arena;
}

namespace zuph::ast {

namespace detail {
struct AncestorStep;
}

/// A handle on an element node. Like a pointer, it is passed by value, and its being `const` does
/// not protect the element. Pointers to attributes last until the list changes. Every change of
/// the name, the attribute list or the children counts as an edit of the document.
class Element {
 public:
  /// `node` must be an element; `Node::element` checks.
  explicit Element(Node& node) : node_(&node) {}

  bool operator==(const Element&) const = default;

  Node& node() const { return *node_; }
  /// An element serves wherever a node is asked for.
  operator Node&() const { return *node_; }

  const ElementName& name() const { return data().name; }
  /// What the element is, under whatever prefix. Its number is `node().id()`.
  ElementId id() const { return name().id(); }
  /// Whether the element is any of `ids`.
  template <class... Ids>
  bool is(Ids... ids) const {
    return ((id() == ids) || ...);
  }
  /// The name for a new SVG element near this one. It has this one's prefix, so that it is an SVG
  /// name also in a document that declares no default namespace.
  ElementName name_alike(ElementId other, parse::Arena& arena) const;
  /// Makes this another SVG element in place. Prefix, attributes and children stay.
  void rename(ElementId new_id, parse::Arena& arena) const;
  /// Gives the element `new_name` in place, whose record lives as long as the document.
  /// Attributes and children stay.
  void rename(const ElementName& new_name) const;

  /// The attributes in order. The list itself changes only through the members below, each of
  /// which counts as an edit; what it holds may be changed in place, which is not counted.
  ///
  /// A value changed in place (through this span, `find` or `get`) leaves the attribute where it
  /// is and under its name, so the facts that tell which attributes an element has still hold.
  /// The facts that read values (which ids a link names, which attribute an animation targets,
  /// what a `style` declares) do not: a job that changes such a value calls
  /// `Context::forget_facts` before it reads them again. A name is no value: an attribute that
  /// takes another name is removed and set anew.
  std::span<Attr> attributes() const { return data().attributes; }

  /// The first attribute with this known id, or null.
  Attr* find(AttrId wanted) const {
    for (Attr& attr : attributes()) {
      if (attr.name == wanted) return &attr;
    }
    return nullptr;
  }
  /// The first attribute with the same id or, if that is unknown, the same expanded name.
  Attr* find(const AttrName& wanted) const;
  /// The first attribute with this namespace and local name, whatever its id: `XGeometry` finds
  /// the `x` of a `<text>` too.
  Attr* find_named(const AttrName& wanted) const;
  /// The first attribute that is written as `local`, without a prefix.
  Attr* find_local(std::string_view local) const;

  bool has_attribute(AttrId wanted) const { return find(wanted) != nullptr; }

  /// The attribute's value; null when it is absent or holds something other than a `T`.
  template <class T>
  T* get(AttrId wanted) const {
    Attr* attr = find(wanted);
    return attr ? attr->get<T>() : nullptr;
  }
  /// The attribute's text, if it is there and holds a `Text` or an `Unparsed` value.
  std::optional<std::string_view> text_of(AttrId wanted) const {
    const Attr* attr = find(wanted);
    const std::string_view* text = attr ? attr->text() : nullptr;
    return text ? std::optional(*text) : std::nullopt;
  }

  // Every member below that adds, inserts or reorders attributes keeps the namespace declarations
  // before the others (`put_declarations_first`), where a reader puts them: the writer writes the
  // tree's order, which must read back as it was written. `reorder_attributes_as_given` alone
  // does not.

  /// Replaces, in its place, the attribute that `find_named` finds; adds it as
  /// `append_attribute` does when there is none.
  Attr& set_attribute(Attr attr) const;
  Attr& set_attribute(AttrName attr_name, collections::Value value) const {
    return set_attribute(Attr(attr_name, std::move(value)));
  }

  /// Removes the attribute that `find` finds, and gives it back. The others keep their order.
  std::optional<Attr> remove_attribute(const AttrName& wanted) const;
  /// Adds `attr` at the end, or a declaration after the others, whatever is there already: for a
  /// caller that has seen that the name is not. An unprefixed one goes before a namesake under a
  /// prefix bound to SVG's namespace, which resvg would read in its place.
  Attr& append_attribute(Attr attr) const;
  /// Puts `attributes` before the one at `at`, in their order; a declaration among them goes on
  /// to stand with the others.
  void insert_attributes(std::size_t at, Attributes attributes) const;
  /// Removes `count` attributes from `first` on, and gives them back.
  Attributes take_attributes(std::size_t first, std::size_t count) const;
  /// Gives the element `attributes` in place of its own, declarations first, and gives those back.
  Attributes replace_attributes(Attributes attributes) const;
  /// Puts the attribute that stands at `sources[i]` at `i`, and then the declarations before the
  /// others. `sources` is a permutation of the places, which this leaves as the identity. Inline,
  /// as sorting calls it for every element.
  inline void reorder_attributes(std::span<std::size_t> sources) const;
  /// The same, but leaves the declarations where `sources` puts them: the one exception to their
  /// standing first, for `sortAttrs` when asked to sort them among the other attributes. Reading
  /// the text that is written puts them first again.
  inline void reorder_attributes_as_given(std::span<std::size_t> sources) const;

  /// Removes in one pass every attribute that `doomed`, and tells how many those were.
  template <class Predicate>
  std::size_t remove_attributes_if(Predicate doomed) const {
    const std::size_t removed = std::erase_if(data().attributes, doomed);
    if (removed != 0) note_edit();
    return removed;
  }

  /// The URI that this element or its nearest ancestor declares for `prefix` (empty for the
  /// default namespace).
  std::optional<std::string_view> lookup_namespace(std::string_view prefix) const;
  /// What a name from outside means on this element. Refuses a text that is not a qualified name,
  /// and an undeclared prefix other than `xml`, `xmlns` and `xlink`. `text` is copied.
  std::optional<AttrName> attr_id_from_name(std::string_view text, parse::Arena& arena) const;

  /// None for the root element and for a detached one.
  std::optional<Element> parent_element() const {
    return node_->parent() ? node_->parent()->element() : std::nullopt;
  }
  std::optional<Element> next_element_sibling() const;
  std::optional<Element> previous_element_sibling() const;
  /// The nearest ancestor that is a `wanted`.
  std::optional<Element> ancestor(ElementId wanted) const;
  /// The elements above this one, nearest first.
  inline detail::Range<detail::AncestorStep> ancestors() const;

  /// These are the node's.
  inline detail::Range<detail::ChildStep> children() const;
  inline detail::Range<detail::ChildElementStep> child_elements() const;
  inline detail::Range<detail::DescendantStep> descendants() const;
  bool has_children() const { return node_->first_child() != nullptr; }
  bool only_whitespace_children() const { return node_->only_whitespace_children(); }
  void append_child(Node& child) const { node_->append_child(child); }
  void remove() const { node_->remove(); }
  void replace_with_children() const { node_->replace_with_children(); }

 private:
  Node::ElementData& data() const { return *std::get_if<Node::ElementData>(&node_->data_); }
  void note_edit() const;
  void put_declarations_first() const;
  /// Moves the attributes as `reorder_attributes` says, and tells whether a declaration moved, if
  /// any attribute did.
  inline std::optional<bool> permute_attributes(std::span<std::size_t> sources) const;

  Node* node_;
};

namespace detail {

/// The nodes that a `Step` leads through, for a range-for. It is its own iterator.
template <class Step>
class Range {
 public:
  explicit Range(Step step) : step_(step) {}

  Range begin() const { return *this; }
  std::default_sentinel_t end() const { return {}; }
  bool empty() const { return step_.current == nullptr; }

  typename Step::Item operator*() const { return typename Step::Item(*step_.current); }
  void operator++() { step_.advance(); }
  bool operator==(std::default_sentinel_t) const { return empty(); }

 private:
  Step step_;
};

/// `node` or the first element among the siblings after it.
inline Node* element_from(Node* node) {
  while (node && !node->is(NodeKind::Element)) node = node->next_sibling();
  return node;
}

// Both child steps know their next node before the loop's body runs, which may detach this one.
struct ChildStep {
  using Item = Node&;
  explicit ChildStep(Node* first) : next(first) { advance(); }
  void advance() {
    current = next;
    if (current) next = current->next_sibling();
  }
  Node* current;
  Node* next;
};

struct ChildElementStep {
  using Item = Element;
  explicit ChildElementStep(Node* first) : next(element_from(first)) { advance(); }
  void advance() {
    current = next;
    if (current) next = element_from(current->next_sibling());
  }
  Node* current;
  Node* next;
};

struct DescendantStep {
  using Item = Element;
  explicit DescendantStep(const Node& top) : current(element_from(top.first_child())), root(&top) {}
  void advance() {
    do {
      current = current->next_within(*root);
    } while (current && !current->is(NodeKind::Element));
  }
  Node* current;
  const Node* root;
};

struct AncestorStep {
  using Item = Element;
  explicit AncestorStep(Node* start) : current(start) { advance(); }
  void advance() {
    current = current->parent();
    if (current && !current->is(NodeKind::Element)) current = nullptr;
  }
  Node* current;
};

}  // namespace detail

inline std::optional<Element> Node::element() const {
  if (!is(NodeKind::Element)) return std::nullopt;
  return Element(const_cast<Node&>(*this));
}

inline detail::Range<detail::ChildStep> Node::children() const {
  return detail::Range(detail::ChildStep(first_child_));
}

inline detail::Range<detail::ChildElementStep> Node::child_elements() const {
  return detail::Range(detail::ChildElementStep(first_child_));
}

inline detail::Range<detail::DescendantStep> Node::descendants() const {
  return detail::Range(detail::DescendantStep(*this));
}

inline void Element::reorder_attributes(std::span<std::size_t> sources) const {
  const std::optional<bool> moved_declaration = permute_attributes(sources);
  if (!moved_declaration) return;
  // The declarations stood first, and still do unless one of them has moved.
  if (*moved_declaration) put_declarations_first();
  note_edit();
}

inline void Element::reorder_attributes_as_given(std::span<std::size_t> sources) const {
  if (permute_attributes(sources)) note_edit();
}

inline std::optional<bool> Element::permute_attributes(std::span<std::size_t> sources) const {
  Attributes& own = data().attributes;
  bool moved = false;
  bool moved_declaration = false;
  // Each cycle of the permutation moves each of its attributes once.
  for (std::size_t start = 0; start < sources.size(); ++start) {
    if (sources[start] == start) continue;
    moved = true;
    Attr first = std::move(own[start]);
    std::size_t hole = start;
    while (sources[hole] != start) {
      own[hole] = std::move(own[sources[hole]]);
      moved_declaration |= is_namespace_declaration(own[hole]);
      hole = std::exchange(sources[hole], hole);
    }
    own[hole] = std::move(first);
    moved_declaration |= is_namespace_declaration(own[hole]);
    sources[hole] = hole;
  }
  return moved ? std::optional(moved_declaration) : std::nullopt;
}

inline detail::Range<detail::AncestorStep> Element::ancestors() const {
  return detail::Range(detail::AncestorStep(node_));
}

inline detail::Range<detail::ChildStep> Element::children() const { return node_->children(); }

inline detail::Range<detail::ChildElementStep> Element::child_elements() const {
  return node_->child_elements();
}

inline detail::Range<detail::DescendantStep> Element::descendants() const {
  return node_->descendants();
}

}  // namespace zuph::ast
