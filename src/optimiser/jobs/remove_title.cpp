/*
 * Removes the title elements that is_dispensable lets go, and leaves the others in place. Either
 * way the walk skips the children, so nothing inside a title is visited.
 */
#include "optimiser/jobs/remove_title.hpp"

#include "ast/visitor.hpp"
#include "optimiser/utils/side_effects.hpp"
#include "optimiser/utils/switch_choices.hpp"

namespace zuph::optimiser {
namespace {

struct TitleRemover : ast::Visitor {
  static void element(ast::Element element, ast::Context& context) {
    if (!element.is(ast::ElementId::Title)) return;
    if (is_dispensable(element, context)) remove_element(element);
    context.flags.skip_children = true;
  }
};

}  // namespace

JobResult run(const RemoveTitle&, ast::Context& context) {
  return ast::visit<JobResult>(TitleRemover{}, context);
}

}  // namespace zuph::optimiser
