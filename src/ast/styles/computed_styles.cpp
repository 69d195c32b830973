/*
 * Passes each question about one element on to the cascade, and compares answers with keywords and
 * attributes, where a dynamic value never matches.
 */
#include "ast/styles/computed_styles.hpp"

#include "ast/styles/cascade.hpp"

namespace zuph::ast {

bool ComputedValue::is_keyword(std::string_view word) const {
  const auto* keyword = get<css::Keyword>();
  return keyword != nullptr && keyword->name == word;
}

bool ComputedValue::equals(const Attr& attr) const {
  if (is_dynamic()) return false;
  if (attribute) return *attribute == attr;
  // The declaration is turned into an attribute so that like is compared with like. With neither
  // pointer set, the value is absent or unknown and equals nothing.
  return declaration != nullptr && Attr::from_property(*declaration) == attr;
}

ComputedValue ComputedStyles::get(AttrId id) const { return cascade_->computed(element_, id); }

ComputedValue ComputedStyles::get_own(AttrId id) const { return cascade_->own(element_, id); }

ComputedValue ComputedStyles::get_inherited(AttrId id) const {
  return cascade_->inherited(element_, id);
}

ComputedValue ComputedStyles::get_property(std::string_view name) const {
  return cascade_->declared(element_, name, css::find_property(name));
}

}  // namespace zuph::ast
