/*
 * Walks the elements below a root and records, under the id that a link names, bits for what the
 * link takes of its target, which the queries then test.
 */
#include "ast/facts/link_roles.hpp"

#include <cassert>

#include "ast/document.hpp"
#include "ast/facts/references.hpp"

namespace zuph::ast {

LinkRoles::LinkRoles(const Node& root, Roles gathered) : gathered_(gathered) {
  parse::Arena& arena = root.document().arena();
  for (const Element element : root.descendants()) read(element, arena);
}

bool LinkRoles::is_tref_source(Element element) const {
  if (roles_.empty()) return false;
  const auto id = element.text_of(AttrId::Id);
  return id && has(*id, kText);
}

void LinkRoles::note_link(Element element, Roles role, parse::Arena& arena) {
  const auto id = linked_id(element, arena);
  // A new entry starts at 0, so the bits of several links to one id add up.
  if (id) roles_[*id] |= role;
}

bool LinkRoles::has(std::string_view id, Roles role) const {
  assert(gathers(role));
  const auto found = roles_.find(id);
  return found != roles_.end() && (found->second & role) != 0;
}

}  // namespace zuph::ast
