#include "optimiser/jobs/remove_empty_containers.hpp"

#include "ast/visitor.hpp"
#include "collections/element/content_model.hpp"
#include "optimiser/utils/definitions.hpp"
#include "optimiser/utils/side_effects.hpp"
#include "optimiser/utils/switch_choices.hpp"

namespace zuph::optimiser {
namespace {

using ast::AttrId;
using ast::Element;
using ast::ElementId;

bool matters_when_empty(Element container) {
  switch (container.id()) {
    case ElementId::Svg: return true;
    // A pattern may take its content from a template, and a glyph is drawn by its `d`.
    case ElementId::Pattern: return !container.attributes().empty();
    case ElementId::Glyph:
    case ElementId::MissingGlyph:
      return !container.attributes().empty() || holds_a_place(container);
    // An empty mask hides what it is applied to.
    case ElementId::Mask: return container.has_attribute(AttrId::Id);
    case ElementId::A:
      return holds_a_place(container) ||
             (container.has_children() && container.ancestor(ElementId::Text));
    default: return holds_a_place(container);
  }
}

struct EmptyContainers : ast::Visitor {
  static JobResult exit_element(Element element, ast::Context& context) {
    if (!in_category(element.id(), collections::ElementCategory::Container) ||
        !element.only_whitespace_children() || !element.parent_element() ||
        matters_when_empty(element) || are_siblings_counted(context)) {
      return {};
    }
    if (const auto id = element.text_of(AttrId::Id)) {
      if (context.uses_scripts() || context.references().is_pinned(*id)) return {};
    }
    if (element.is(ElementId::G)) {
      const auto styles = context.styles(element);
      if (!styles) return tl::unexpected(JobsError::selector());
      // A filter can paint from nothing, as `<feFlood>` does.
      if (styles->get(AttrId::Filter)) return {};
    }
    remove_element(element);
    return {};
  }
};

}  // namespace

JobResult run(const RemoveEmptyContainers&, ast::Context& context) {
  return ast::visit<JobResult>(EmptyContainers{}, context);
}

}  // namespace zuph::optimiser
