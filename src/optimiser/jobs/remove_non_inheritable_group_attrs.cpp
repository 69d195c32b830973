#include "optimiser/jobs/remove_non_inheritable_group_attrs.hpp"

#include "ast/context.hpp"
#include "ast/facts/sheets.hpp"
#include "optimiser/utils/movable_attributes.hpp"

namespace zuph::optimiser {

// Every other presentation attribute acts on the group, or can be inherited from it. This one
// counts only where a child takes it by `inherit`.
JobResult run(const RemoveNonInheritableGroupAttrs&, ast::Context& context) {
  if (context.sheets().mentions_attribute("vector-effect")) return {};
  for (const ast::Element element : context.root().descendants()) {
    if (element.is(ast::ElementId::G) && !is_read_by_children(element, "vector-effect", context)) {
      element.remove_attribute(ast::AttrId::VectorEffect);
    }
  }
  return {};
}

}  // namespace zuph::optimiser
