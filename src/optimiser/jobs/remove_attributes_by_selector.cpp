/*
 * Strips listed attributes from the elements that each selector matches. Entries run one after
 * another on the same tree, so a removal can change what a later selector matches.
 */
#include "optimiser/jobs/remove_attributes_by_selector.hpp"

#include "ast/context.hpp"
#include "ast/selectors/select.hpp"
#include "parse/text_map.hpp"

namespace zuph::optimiser {

JobResult run(const RemoveAttributesBySelector& options, ast::Context& context) {
  std::string name;
  for (const Selector& entry : options.field0) {
    const auto selectors = ast::parse_selectors(entry.selector, context.arena());
    // An invalid selector ends the job here, with the entries before it already applied.
    if (!selectors) return tl::unexpected(JobsError::invalid_selector(selectors.error()));

    const parse::TextSet doomed(entry.attributes.begin(), entry.attributes.end());
    ast::Select select(context.root(), *selectors);
    while (const auto element = select.next()) {
      element->remove_attributes_if([&](const ast::Attr& attr) {
        // One buffer serves all names, so it must be emptied each time.
        name.clear();
        attr.name.append_to(name);
        return doomed.contains(name);
      });
    }
  }
  return {};
}

}  // namespace zuph::optimiser
