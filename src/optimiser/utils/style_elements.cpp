/*
 * Reaches the parsed rules of `<style>` elements and clears away those that are spent. Removal
 * takes two passes, because what may be done with one element depends on the sheets that remain
 * once all are emptied.
 */
#include "optimiser/utils/style_elements.hpp"

#include <vector>

#include "ast/selectors/matcher.hpp"
#include "css/style_sheet.hpp"
#include "optimiser/utils/side_effects.hpp"
#include "optimiser/utils/switch_choices.hpp"

namespace zuph::optimiser {

css::RuleList* rules_of(ast::Element style) {
  const ast::Node* child = style.node().first_child();
  css::StyleSheet* sheet = child ? child->style_sheet() : nullptr;
  return sheet ? &sheet->rules : nullptr;
}

bool is_alternative(ast::Element style) {
  const ast::Attr* title = style.find_local("title");
  return title && !title->is_empty();
}

void remove_spent_styles(std::span<const ast::Element> styles, ast::Context& context) {
  std::vector<ast::Element> held;
  for (const ast::Element style : styles) {
    // Noted before the children go, since afterwards nothing tells which elements held content.
    if (ast::holds_content(style)) held.push_back(style);
    style.node().remove_children();
  }
  // Both questions below are put to the sheets, which must no longer include the rules just
  // emptied.
  context.forget_facts();
  for (const ast::Element style : held) stand_in_for_content(style, context);
  if (styles.empty() || are_siblings_counted(context)) return;
  for (const ast::Element style : styles) {
    if (style.parent_element()) remove_element(style);
  }
}

}  // namespace zuph::optimiser
