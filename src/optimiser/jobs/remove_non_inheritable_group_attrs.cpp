#include "optimiser/jobs/remove_non_inheritable_group_attrs.hpp"

#include "ast/context.hpp"
#include "optimiser/utils/movable_attributes.hpp"
#include "optimiser/utils/side_effects.hpp"

namespace zuph::optimiser {

// Every other presentation attribute acts on the group, or can be inherited from it. This one
// counts only where a child takes it by `inherit`.
JobResult run(const RemoveNonInheritableGroupAttrs&, ast::Context& context) {
  if (is_selected_on("vector-effect", context)) return {};
  for (const ast::Element element : context.root().descendants()) {
    if (element.is(ast::ElementId::G) && !is_read_by_children(element, "vector-effect", context)) {
      element.remove_attribute(ast::AttrId::VectorEffect);
    }
  }
  return {};
}

}  // namespace zuph::optimiser
