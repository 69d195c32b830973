#include "optimiser/utils/side_effects.hpp"

#include "ast/facts/scripts.hpp"
#include "ast/facts/sheets.hpp"

namespace zuph::optimiser {

using ast::ElementId;

namespace {

/// Whether the element acts on the document from wherever it stands, drawn or not.
bool acts_anywhere(ast::Element element) {
  return ast::is_style_element(element) || ast::brings_css(element) ||
         ast::is_script_element(element);
}

}  // namespace

bool are_siblings_counted(ast::Context& context) {
  return context.sheets().tests_siblings_in_sight();
}

bool is_dispensable(ast::Element element, ast::Context& context) {
  if (acts_anywhere(element)) return false;
  for (const ast::Element inner : element.descendants()) {
    if (acts_anywhere(inner)) return false;
    if (!inner.is(ElementId::Unknown) && inner.has_attribute(ast::AttrId::Id) &&
        context.references().is_referenced(inner)) {
      return false;
    }
  }
  return !are_siblings_counted(context);
}

}  // namespace zuph::optimiser
