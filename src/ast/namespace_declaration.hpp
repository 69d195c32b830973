#pragma once

#include <optional>
#include <string_view>

#include "ast/node.hpp"
#include "parse/arena.hpp"

namespace zuph::ast {

/// What an `xmlns` or `xmlns:p` attribute says. Both are ordinary members of an attribute list.
struct NamespaceDeclaration {
  std::string_view prefix;  ///< Empty for the default namespace.
  std::string_view uri;

  /// The declaration that `attr` is, if it is one.
  static std::optional<NamespaceDeclaration> from(const Attr& attr);

  /// The attribute that makes this declaration. It borrows both texts.
  Attr to_attr(parse::Arena& arena) const;
};

/// Whether `attr` is an `xmlns` or `xmlns:p` attribute. Inline, as every change of a list asks it
/// of each member, and nearly all are known attributes that the first test passes over.
inline bool is_namespace_declaration(const Attr& attr) {
  const AttrName& name = attr.name;
  if (name != AttrId::XMLNS && !name.is_unknown()) return false;
  return name.prefix() == collections::Prefix::XMLNS ||
         (name.prefix() == collections::Prefix::SVG && name.local_name() == "xmlns");
}

/// Moves the namespace declarations of `attributes` before the others, each group in its order.
/// An element's list always stands so, as a reader puts the declarations first: the tree keeps it
/// that way through every change of the list, and the writer writes the tree's order, so that what
/// it writes is read back in the order it was written. The one exception is a sort that the user
/// asks to put declarations among the others (`Element::reorder_attributes_as_given`).
void put_declarations_first(Attributes& attributes);

}  // namespace zuph::ast
