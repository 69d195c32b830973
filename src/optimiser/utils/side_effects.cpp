/*
 * Answers, from the facts that the context gathers on sheets and references, whether markup can
 * go, be emptied or give way to its children without restyling what stays. Most questions end at
 * the sheets, so the answers are as current as the facts are. Only `stand_in_for_content` edits
 * the tree.
 */
#include "optimiser/utils/side_effects.hpp"

#include <algorithm>
#include <string_view>

#include "ast/class_list.hpp"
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

bool are_siblings_counted(ast::Context& context) { return context.sheets().counts_siblings(); }

void stand_in_for_content(ast::Element emptied, ast::Context& context) {
  if (context.sheets().may_test_empty(emptied)) {
    emptied.append_child(context.document().create_text(" "));
  }
}

bool is_dispensable(ast::Element element, ast::Context& context) {
  if (acts_anywhere(element)) return false;
  for (const ast::Element inner : element.descendants()) {
    if (acts_anywhere(inner)) return false;
    // An id on an unknown element does not hold the subtree back, even when something refers to
    // it.
    if (!inner.is(ElementId::Unknown) && inner.has_attribute(ast::AttrId::Id) &&
        context.references().is_referenced(inner)) {
      return false;
    }
  }
  return !are_siblings_counted(context);
}

bool is_seen_by_selectors(ast::Element wrapper, ast::Sheets& sheets) {
  if (!sheets.any()) return false;
  // These hold for the sheets as a whole. Unwrapping gives the children another parent and other
  // siblings, so no look at the wrapper itself could rule a change out.
  if (sheets.tests_parents() || sheets.tests_siblings() ||
      sheets.mentions_element(wrapper.name().local_name())) {
    return true;
  }
  const auto id = wrapper.text_of(ast::AttrId::Id);
  return (id && sheets.mentions_id(*id)) || sheets.may_match(wrapper) ||
         std::ranges::any_of(ast::ClassList(wrapper).tokens(),
                             [&](std::string_view name) { return sheets.mentions_class(name); }) ||
         std::ranges::any_of(wrapper.attributes(), [&](const ast::Attr& attr) {
           // The prefix is left out of the question: `xlink:href` is asked about as `href`.
           return sheets.mentions_attribute(attr.name.local_name());
         });
}

}  // namespace zuph::optimiser
