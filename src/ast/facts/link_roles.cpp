#include "ast/facts/link_roles.hpp"

#include "ast/document.hpp"
#include "ast/facts/references.hpp"

namespace zuph::ast {

LinkRoles::LinkRoles(const Node& root) {
  parse::Arena& arena = root.document().arena();
  for (const Element element : root.descendants()) read(element, arena);
}

bool LinkRoles::is_tref_source(Element element) const {
  if (!has_text_) return false;
  const auto id = element.text_of(AttrId::Id);
  return id && has(*id, kText);
}

void LinkRoles::note(Element element, Roles roles, parse::Arena& arena) {
  const auto id = linked_id(element, arena);
  if (!id) return;
  roles_[*id] |= roles;
  has_text_ = has_text_ || (roles & kText) != 0;
}

bool LinkRoles::has(std::string_view id, Roles roles) const {
  const auto found = roles_.find(id);
  return found != roles_.end() && (found->second & roles) != 0;
}

}  // namespace zuph::ast
