/*
 * Removes `<desc>` elements that hold nothing or boilerplate, or others too with `remove_any`. In
 * each case `is_dispensable` has the last word.
 */
#include "optimiser/jobs/remove_desc.hpp"

#include "ast/visitor.hpp"
#include "optimiser/utils/side_effects.hpp"
#include "optimiser/utils/switch_choices.hpp"

namespace zuph::optimiser {
namespace {

// One text child with such a beginning is enough. The comparison is exact, so a space before
// `Created with` prevents it.
bool says_nothing(ast::Element desc) {
  for (const ast::Node& child : desc.children()) {
    if (child.is(ast::NodeKind::Text) &&
        (child.text().starts_with("Created with") || child.text().starts_with("Created using"))) {
      return true;
    }
  }
  return desc.only_whitespace_children();
}

struct DescRemover : ast::Visitor {
  const RemoveDesc& options;

  void element(ast::Element element, ast::Context& context) const {
    if (!element.is(ast::ElementId::Desc)) return;
    if (!options.remove_any && !says_nothing(element)) return;
    if (is_dispensable(element, context)) remove_element(element);
    // Set whether or not the element was removed.
    context.flags.skip_children = true;
  }
};

}  // namespace

JobResult run(const RemoveDesc& options, ast::Context& context) {
  return ast::visit<JobResult>(DescRemover{{}, options}, context);
}

}  // namespace zuph::optimiser
