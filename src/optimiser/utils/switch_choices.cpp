#include "optimiser/utils/switch_choices.hpp"

#include <algorithm>
#include <iterator>

#include "ast/document.hpp"
#include "collections/element/content_model.hpp"

namespace zuph::optimiser {
namespace {

using ast::Element;
using collections::AttributeGroup;

bool is_condition(const ast::Attr& attr) {
  return in_group(attr.id(), AttributeGroup::ConditionalProcessing);
}

// Chromium draws no `<a>` that stands directly in another, nor what it holds. Unwrapping puts
// the children where the element was: with two links among the parent, the element and a child,
// a link would come to stand in one, or out of one.
bool would_nest_links_otherwise(Element element, Element parent) {
  const auto is_link = [](Element each) { return each.is(ast::ElementId::A); };
  const int links = int{is_link(parent)} + int{is_link(element)};
  for (const Element child : element.child_elements()) {
    if (is_link(child)) return links >= 1;
  }
  return links >= 2;
}

}  // namespace

bool is_switch_choice(Element element) {
  const auto parent = element.parent_element();
  return parent && chooses_among_children(*parent) &&
         element.name().prefix().ns_eq(collections::Namespace::SVG);
}

bool decides_choice(Element element, const ast::Attr& attr) {
  return is_condition(attr) && is_switch_choice(element);
}

bool remove_element(Element element) {
  if (is_switch_choice(element)) return false;
  element.remove();
  return true;
}

bool may_unwrap(Element element) {
  const auto parent = element.parent_element();
  return parent && !chooses_among_children(*parent) &&
         !would_nest_links_otherwise(element, *parent);
}

bool unwrap(Element element) {
  if (!may_unwrap(element)) return false;
  element.replace_with_children();
  return true;
}

void remove_or_stand_in(Element element, ast::Document& document) {
  if (!is_switch_choice(element)) {
    element.remove();
    return;
  }
  ast::Attributes conditions;
  // Conditions on an element that takes none are ignored, and must not come to count.
  if (intersects(expected_attribute_groups(element.id()), AttributeGroup::ConditionalProcessing)) {
    std::ranges::copy_if(element.attributes(), std::back_inserter(conditions), is_condition);
  }
  const Element stand_in = document.create_element(
      element.name_alike(ast::ElementId::G, document.arena()), std::move(conditions));
  element.node().replace_with(stand_in);
}

}  // namespace zuph::optimiser
