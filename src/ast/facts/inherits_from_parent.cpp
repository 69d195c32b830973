#include "ast/facts/inherits_from_parent.hpp"

#include <algorithm>

#include "collections/attribute/property_attr.hpp"
#include "css/property_overlap.hpp"
#include "css/token_list.hpp"

namespace zuph::ast {
namespace {

using collections::AttrFlags;
using collections::AttrId;

constexpr std::string_view kInherit = "inherit";

/// Whether an `inherit` of `name`, a property that is `id`, takes the parent's `property`.
bool takes_from_parent(std::string_view name, AttrId id, std::string_view property) {
  if (!property.empty()) return css::properties_overlap(name, property);
  return !has_flag(id, AttrFlags::Inheritable);
}

}  // namespace

bool inherits_from_parent(const css::Declaration& declaration, std::string_view property) {
  // `var(--a, inherit)`, `env(a, inherit)` and `attr(a, inherit)` fall back to the parent's
  // value. A custom property that holds an `inherit` takes the parent's custom property instead.
  const css::TokenList* tokens = declaration.tokens();
  if (!tokens || declaration.is_custom() || !css::holds_ident(tokens->text(), kInherit)) {
    return false;
  }
  return takes_from_parent(declaration.name, collections::from_property_id(declaration.id),
                           property);
}

bool inherits_from_parent(const css::DeclarationBlock& block, std::string_view property) {
  const auto inherits = [property](const css::Declaration& declaration) {
    return inherits_from_parent(declaration, property);
  };
  return std::ranges::any_of(block.normal, inherits) ||
         std::ranges::any_of(block.important, inherits);
}

bool inherits_from_parent(const Attr& attr, std::string_view property) {
  if (!attr.is_inherit() && !(attr.is_unparsed() && css::holds_ident(*attr.text(), kInherit))) {
    return false;
  }
  if (!attr.name.is_unprefixed()) return false;
  // An attribute that we do not know is no property that a renderer reads, where a declaration
  // of one may be.
  if (property.empty() && attr.id() == AttrId::Unknown) return false;
  return takes_from_parent(attr.name.local_name(), attr.id(), property);
}

}  // namespace zuph::ast
