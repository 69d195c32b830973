#include "optimiser/jobs/remove_scripts.hpp"

#include "ast/facts/scripts.hpp"
#include "ast/visitor.hpp"
#include "optimiser/utils/switch_choices.hpp"

namespace zuph::optimiser {
namespace {

using ast::Attr;
using ast::Element;
using ast::ElementId;

void unwrap_link(Element link) {
  // A document needs its one root, and a `<switch>` the children among which it chooses.
  if (!may_unwrap(link)) {
    link.remove_attributes_if([](const Attr& attr) { return attr.name.local_name() == "href"; });
    return;
  }
  if (!link.ancestor(ElementId::Text)) {
    for (ast::Node& child : link.children()) {
      if (child.is(ast::NodeKind::Text)) child.remove();
    }
  }
  link.replace_with_children();
}

struct ScriptRemover : ast::Visitor {
  static void element(Element element, ast::Context& context) {
    if (ast::is_script_element(element) || ast::is_script_animation(element)) {
      remove_or_stand_in(element, context.document());
      context.flags.skip_children = true;
      return;
    }
    const bool in_foreign_object = context.flags.in_foreign_object;
    const bool is_foreign = in_foreign_object || element.is(ElementId::Unknown);
    element.remove_attributes_if([&](const Attr& attr) {
      return ast::is_event_handler(attr) || (is_foreign && ast::is_foreign_script_source(attr)) ||
             (in_foreign_object && attr.name.local_name().starts_with("on"));
    });
  }

  static void exit_element(Element element, ast::Context& /*context*/) {
    if (ast::is_script_link(element)) unwrap_link(element);
  }
};

}  // namespace

JobResult run(const RemoveScripts&, ast::Context& context) {
  return ast::visit<JobResult>(ScriptRemover{}, context);
}

}  // namespace zuph::optimiser
