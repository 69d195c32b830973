#include "optimiser/jobs/remove_xmlns.hpp"

#include "ast/context.hpp"

namespace zuph::optimiser {
namespace {

using ast::AttrId;

// Recurses once a level, and the import bounds the depth.
void remove_below(const ast::Node& parent, std::string_view inherited) {
  for (const ast::Element element : parent.child_elements()) {
    const std::string_view uri = element.text_of(AttrId::XMLNS).value_or(inherited);
    // Inside XHTML, the declaration is what makes the element an `<svg>`.
    if (element.is(ast::ElementId::Svg) && uri == inherited)
      element.remove_attribute(AttrId::XMLNS);
    remove_below(element, uri);
  }
}

}  // namespace

JobResult run(const RemoveXMLNS&, ast::Context& context) {
  remove_below(context.root(), collections::Namespace(collections::Namespace::SVG).uri());
  return {};
}

}  // namespace zuph::optimiser
