/*
 * Removes each `<metadata>` that is_dispensable lets go.
 */
#include "optimiser/jobs/remove_metadata.hpp"

#include "ast/visitor.hpp"
#include "optimiser/utils/side_effects.hpp"
#include "optimiser/utils/switch_choices.hpp"

namespace zuph::optimiser {
namespace {

struct MetadataRemover : ast::Visitor {
  static void element(ast::Element element, ast::Context& context) {
    if (!element.is(ast::ElementId::Metadata)) return;
    if (is_dispensable(element, context)) remove_element(element);
    // Set whether or not the element was removed, so that its content is not visited, nor a
    // `<metadata>` nested in it judged separately.
    context.flags.skip_children = true;
  }
};

}  // namespace

JobResult run(const RemoveMetadata&, ast::Context& context) {
  return ast::visit<JobResult>(MetadataRemover{}, context);
}

}  // namespace zuph::optimiser
