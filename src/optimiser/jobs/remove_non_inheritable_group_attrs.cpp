#include "optimiser/jobs/remove_non_inheritable_group_attrs.hpp"

#include "ast/context.hpp"

namespace zuph::optimiser {

// Every other presentation attribute acts on the group, or can be inherited from it.
JobResult run(const RemoveNonInheritableGroupAttrs&, ast::Context& context) {
  for (const ast::Element element : context.root().descendants()) {
    if (element.is(ast::ElementId::G)) element.remove_attribute(ast::AttrId::VectorEffect);
  }
  return {};
}

}  // namespace zuph::optimiser
