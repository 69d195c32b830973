#include "optimiser/utils/side_effects.hpp"

#include "ast/facts/scripts.hpp"
#include "ast/facts/sheets.hpp"

namespace zuph::optimiser {

using ast::ElementId;

bool are_siblings_counted(ast::Context& context) {
  const ast::Sheets& sheets = context.sheets();
  return !sheets.is_opaque() && sheets.tests_siblings();
}

bool is_dispensable(ast::Element element, ast::Context& context) {
  for (const ast::Element inner : element.descendants()) {
    if (ast::is_style_element(inner) || ast::is_script_element(inner)) return false;
    if (!inner.is(ElementId::Unknown) && inner.has_attribute(ast::AttrId::Id) &&
        context.references().is_referenced(inner)) {
      return false;
    }
  }
  return !are_siblings_counted(context);
}

}  // namespace zuph::optimiser
