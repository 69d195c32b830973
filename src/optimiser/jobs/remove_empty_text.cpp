/*
 * Removes `<text>`, `<tspan>` and `<tref>` elements that is_empty finds without content, once
 * element() has ruled out each reason to keep them.
 */
#include "optimiser/jobs/remove_empty_text.hpp"

#include "ast/visitor.hpp"
#include "optimiser/utils/definitions.hpp"
#include "optimiser/utils/side_effects.hpp"
#include "optimiser/utils/switch_choices.hpp"

namespace zuph::optimiser {
namespace {

using ast::AttrId;
using ast::Element;
using ast::ElementId;

struct EmptyText : ast::Visitor {
  // Held by reference, so the options must outlive the visitor.
  const RemoveEmptyText& options;

  bool is_empty(Element element) const {
    switch (element.id()) {
      case ElementId::Text:
        return options.text.value_or(true) && element.only_whitespace_children();
      // The blank in `a<tspan> </tspan>b` parts two words.
      case ElementId::TSpan: return options.tspan.value_or(true) && !element.has_children();
      case ElementId::TRef:
        // The second look goes by local name, so an `href` that is not the known XLinkHref
        // attribute keeps the element too.
        return options.tref.value_or(true) && !element.has_attribute(AttrId::XLinkHref) &&
               !element.find_local("href");
      default: return false;
    }
  }

  void element(Element element, ast::Context& context) const {
    if (!is_empty(element) || !element.parent_element() || holds_a_place(element)) return;
    // A script could look the element up by its id, so having one is enough to stay.
    if (element.has_attribute(AttrId::Id) && context.uses_scripts()) return;
    // A `<tref xml:space="preserve">` draws the spaces of `<text id="a">  </text>`.
    if (context.references().is_referenced(element)) return;
    if (!are_siblings_counted(context)) remove_element(element);
  }
};

}  // namespace

JobResult run(const RemoveEmptyText& options, ast::Context& context) {
  return ast::visit<JobResult>(EmptyText{{}, options}, context);
}

}  // namespace zuph::optimiser
