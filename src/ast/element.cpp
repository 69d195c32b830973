/*
 * Implements changes and lookups on an element through its handle. The attribute editors work on
 * the one list inside the node and call `note_edit`, which raises the document's count so that
 * facts learnt earlier can be seen to be stale. They also keep namespace declarations at the
 * front, which `append_attribute` relies on to find its place. Names given as text are resolved by
 * `attr_id_from_name`, which asks `lookup_namespace` for the declarations in scope.
 */
#include "ast/element.hpp"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <utility>

#include "ast/document.hpp"
#include "ast/namespace_declaration.hpp"
#include "parse/arena.hpp"
#include "xml/scanner.hpp"
#include "xml/scope.hpp"

namespace zuph::ast {
namespace {

using collections::Prefix;

template <class Predicate>
Attr* find_first(std::span<Attr> attributes, Predicate matches) {
  const auto found = std::find_if(attributes.begin(), attributes.end(), matches);
  return found == attributes.end() ? nullptr : &*found;
}

/// Under a prefix bound to SVG's namespace, which defines no attribute of its own.
bool is_in_svg_namespace(const AttrName& name) {
  return !name.is_unprefixed() && name.prefix().ns_eq(collections::Namespace::SVG);
}

// The order decides: `xml` and `xmlns` have fixed meanings and are taken before any declaration is
// consulted, while `xlink` falls back on its usual meaning only when no declaration in scope binds
// it. Any other undeclared prefix gives nothing.
std::optional<Prefix> resolve_prefix(Element element, std::string_view text) {
  if (text.empty()) return Prefix::SVG;
  if (text == "xml") return Prefix::XML;
  if (text == "xmlns") return Prefix::XMLNS;
  if (const auto uri = element.lookup_namespace(text)) return Prefix::make(*uri, text);
  if (text == "xlink") return Prefix::XLink;
  return std::nullopt;
}

}  // namespace

ElementName Element::name_alike(ElementId other, parse::Arena& arena) const {
  const ElementName plain(other);
  // An unprefixed SVG element, or one from another namespace, has no prefix worth passing on, so
  // the plain name is used. Near an `svg:g`, a new `rect` becomes `svg:rect`.
  if (name().prefix() == Prefix::SVG || !name().prefix().ns_eq(collections::Namespace::SVG)) {
    return plain;
  }
  return ElementName::make(name().prefix(), plain.local_name(), arena);
}

void Element::rename(ElementId new_id, parse::Arena& arena) const {
  rename(name_alike(new_id, arena));
}

void Element::rename(const ElementName& new_name) const {
  data().name = new_name;
  note_edit();
}

Attr* Element::find(const AttrName& wanted) const {
  return find_first(attributes(), [&](const Attr& attr) { return attr.name == wanted; });
}

Attr* Element::find_named(const AttrName& wanted) const {
  return find_first(attributes(),
                    [&](const Attr& attr) { return attr.name.same_expanded_name(wanted); });
}

Attr* Element::find_local(std::string_view local) const {
  return find_first(attributes(), [&](const Attr& attr) {
    return attr.name.local_name() == local && attr.name.is_unprefixed();
  });
}

Attr& Element::set_attribute(Attr attr) const {
  // The match is by expanded name, and the whole attribute is overwritten, its name included, so
  // the prefix it is written with may change while its position does not.
  if (Attr* old = find_named(attr.name)) {
    note_edit();
    return *old = std::move(attr);
  }
  return append_attribute(std::move(attr));
}

Attr& Element::append_attribute(Attr attr) const {
  // One of each expanded name, or the text does not parse.
  assert(!find_named(attr.name));
  note_edit();
  Attributes& list = data().attributes;
  if (is_namespace_declaration(attr)) {
    // After the declarations that come first.
    const auto after = std::ranges::find_if_not(list, is_namespace_declaration);
    // With `xmlns`, `xmlns:svg` and `id` in the list, a new declaration goes in at index 2, before
    // `id`.
    return *list.insert(after, std::move(attr));
  }
  // resvg reads the first of `fill` and `svg:fill` as `fill`, where the others read `fill` alone.
  const auto namesake =
      attr.name.is_unprefixed()
          ? std::ranges::find_if(list,
                                 [&](const Attr& other) {
                                   return is_in_svg_namespace(other.name) &&
                                          other.name.local_name() == attr.name.local_name();
                                 })
          : list.end();
  // With `id` and `svg:fill` there, a new `fill` lands between them. Without a namesake the
  // position is the end, so this is a plain append.
  return *list.insert(namesake, std::move(attr));
}

void Element::insert_attributes(std::size_t at, Attributes attributes) const {
  if (attributes.empty()) return;
  Attributes& own = data().attributes;
  // `at` may equal the list's size but not exceed it. Inserting at 0 can put ordinary attributes
  // ahead of the declarations, which is why the order is restored afterwards.
  own.insert(own.begin() + static_cast<std::ptrdiff_t>(at),
             std::make_move_iterator(attributes.begin()),
             std::make_move_iterator(attributes.end()));
  ast::put_declarations_first(own);
  note_edit();
}

Attributes Element::take_attributes(std::size_t first, std::size_t count) const {
  if (count == 0) return {};
  Attributes& own = data().attributes;
  const auto begin = own.begin() + static_cast<std::ptrdiff_t>(first);
  const auto end = begin + static_cast<std::ptrdiff_t>(count);
  // The attributes are moved out before the erase, which destroys what is left in their places and
  // shifts the later ones down. `first` and `count` together must stay within the list.
  Attributes taken(std::make_move_iterator(begin), std::make_move_iterator(end));
  own.erase(begin, end);
  note_edit();
  return taken;
}

Attributes Element::replace_attributes(Attributes attributes) const {
  note_edit();
  ast::put_declarations_first(attributes);
  return std::exchange(data().attributes, std::move(attributes));
}

std::optional<Attr> Element::remove_attribute(const AttrName& wanted) const {
  Attr* found = find(wanted);
  if (!found) return std::nullopt;
  // The value has to be moved out first, as the erase invalidates `found`.
  std::optional<Attr> removed = std::move(*found);
  Attributes& own = data().attributes;
  own.erase(own.begin() + (found - own.data()));
  note_edit();
  return removed;
}

void Element::note_edit() const { node_->document().note_edit(); }

void Element::put_declarations_first() const { ast::put_declarations_first(data().attributes); }

// Walks outwards from the element itself, so an inner declaration hides an outer one. A
// declaration in which `binding_fault` finds a fault is passed over, and the search goes on to the
// elements above.
std::optional<std::string_view> Element::lookup_namespace(std::string_view prefix) const {
  for (std::optional<Element> element = *this; element; element = element->parent_element()) {
    for (const Attr& attr : element->attributes()) {
      const auto declaration = NamespaceDeclaration::from(attr);
      if (!declaration || declaration->prefix != prefix) continue;
      if (!xml::binding_fault(prefix, declaration->uri)) return declaration->uri;
    }
  }
  return std::nullopt;
}

std::optional<AttrName> Element::attr_id_from_name(std::string_view text,
                                                   parse::Arena& arena) const {
  // The text is copied before it is split, so that the parts do not depend on the caller's buffer.
  // The copy stays in the arena even when the name is then refused.
  const auto written = xml::qualified_name(arena.keep(text));
  if (!written || text == "xmlns:xmlns") return std::nullopt;
  // A name without a prefix arrives here with an empty one, which `resolve_prefix` takes as
  // `Prefix::SVG` without looking at the default namespace.
  const auto prefix = resolve_prefix(*this, written->prefix);
  if (!prefix) return std::nullopt;
  return AttrName::make(id(), *prefix, written->local, arena);
}

std::optional<Element> Element::next_element_sibling() const {
  Node* next = detail::element_from(node_->next_sibling());
  return next ? next->element() : std::nullopt;
}

// Steps over text, comments and other nodes that are not elements; reaching the first sibling
// without a match gives nothing.
std::optional<Element> Element::previous_element_sibling() const {
  for (Node* node = node_->previous_sibling(); node; node = node->previous_sibling()) {
    if (node->is(NodeKind::Element)) return Element(*node);
  }
  return std::nullopt;
}

std::optional<Element> Element::ancestor(ElementId wanted) const {
  // The walk starts at the parent, so a `g` inside another `g` finds the outer one, never itself.
  for (const Element element : ancestors()) {
    if (element.is(wanted)) return element;
  }
  return std::nullopt;
}

}  // namespace zuph::ast
