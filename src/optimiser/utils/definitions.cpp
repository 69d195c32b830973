/*
 * Answers whether an element matters although nothing names it by id, from its kind, its links and
 * its parent.
 */
#include "optimiser/utils/definitions.hpp"

#include "ast/facts/animations.hpp"
#include "ast/facts/scripts.hpp"
#include "ast/facts/sheets.hpp"
#include "optimiser/utils/switch_choices.hpp"

namespace zuph::optimiser {
namespace {

using ast::AttrId;
using ast::ElementId;

bool has_link(ast::Element element) {
  return element.find_local("href") || element.has_attribute(AttrId::XLinkHref);
}

}  // namespace

bool works_without_id(ast::Element element) {
  // Without a link an animation acts on its parent, so it does not work from just anywhere.
  if (ast::is_animation(element)) return has_link(element);
  return element.is(ElementId::ColorProfile, ElementId::Font, ElementId::FontFace) ||
         ast::is_style_element(element) || ast::brings_css(element) ||
         ast::is_script_element(element);
}

bool holds_a_place(ast::Element element) {
  const auto parent = element.parent_element();
  return is_switch_choice(element) ||
         (parent && parent->is(ElementId::Pattern) && has_link(*parent));
}

}  // namespace zuph::optimiser
