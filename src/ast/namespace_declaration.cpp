/*
 * Converts between attributes and the namespace declarations they make, and moves declarations to
 * the front of a list.
 */
#include "ast/namespace_declaration.hpp"

#include <algorithm>

namespace zuph::ast {

using collections::Prefix;

std::optional<NamespaceDeclaration> NamespaceDeclaration::from(const Attr& attr) {
  if (!is_namespace_declaration(attr)) return std::nullopt;
  const AttrName& name = attr.name;
  const bool prefixed = name.prefix() == Prefix::XMLNS;
  return NamespaceDeclaration{prefixed ? name.local_name() : std::string_view(),
                              attr.text() ? *attr.text() : std::string_view()};
}

Attr NamespaceDeclaration::to_attr(parse::Arena& arena) const {
  const AttrName name = prefix.empty()
                            ? AttrName(AttrId::XMLNS)
                            : AttrName::make(ElementId::Unknown, Prefix::XMLNS, prefix, arena);
  return Attr::parse(name, uri, arena);
}

void put_declarations_first(Attributes& attributes) {
  const auto first_other = std::ranges::find_if_not(attributes, is_namespace_declaration);
  // Leaves the list untouched when no declaration follows another attribute. Otherwise only the
  // part after the leading declarations is partitioned: `xmlns, id, xmlns:a` becomes `xmlns,
  // xmlns:a, id`, and the first entry is not moved.
  if (std::none_of(first_other, attributes.end(), is_namespace_declaration)) return;
  std::stable_partition(first_other, attributes.end(), is_namespace_declaration);
}

}  // namespace zuph::ast
