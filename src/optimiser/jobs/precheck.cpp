/*
 * Looks for features that make the run fail, and changes nothing in the document. With
 * `preclean_checks` set, `run` sends a `Checker` through the tree, which tests each element for
 * animation, scripts, conditional attributes and links, in that order. The first test that fails
 * picks the message, and `refuse` wraps it as a `Precheck` error.
 */
#include "optimiser/jobs/precheck.hpp"

#include <algorithm>
#include <string>

#include "ast/facts/scripts.hpp"
#include "ast/visitor.hpp"
#include "parse/characters.hpp"

namespace zuph::optimiser {
namespace {

using ast::Element;
using ast::ElementId;

JobResult refuse(std::string message) {
  return tl::unexpected(JobsError{JobsError::Kind::Precheck, std::move(message)});
}

// An empty value, as in `systemLanguage=""`, does not count.
bool is_condition(const ast::Attr& attr) {
  return in_group(attr.id(), collections::AttributeGroup::ConditionalProcessing) &&
         !attr.is_empty();
}

JobResult check_link(Element element) {
  if (element.is(ElementId::A, ElementId::FeImage, ElementId::FontFaceURI, ElementId::Image)) {
    return {};
  }
  // Spaces before the `#` are ignored, so ` #a` is local. An empty value has no `#` and is refused
  // like an external one.
  const auto url = element.text_of(ast::AttrId::XLinkHref);
  if (!url || parse::trim_ascii(*url).starts_with('#')) return {};
  return refuse("the `xlink:href` attribute is referencing an external object '" +
                std::string(*url) + "' which is not supported");
}

struct Checker : ast::Visitor {
  static JobResult element(Element element, ast::Context& /*context*/) {
    if (ast::is_animation(element)) return refuse("animation is not supported");
    if (ast::carries_script(element)) return refuse("scripting is not supported");
    if (std::any_of(element.attributes().begin(), element.attributes().end(), is_condition)) {
      return refuse("conditional processing attributes is not supported");
    }
    return check_link(element);
  }
};

}  // namespace

JobResult run(const Precheck& options, ast::Context& context) {
  if (!options.preclean_checks) return {};
  return ast::visit<JobResult>(Checker{}, context);
}

}  // namespace zuph::optimiser
