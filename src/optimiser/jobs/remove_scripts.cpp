#include "optimiser/jobs/remove_scripts.hpp"

#include <algorithm>
#include <string_view>

#include "ast/facts/scripts.hpp"
#include "ast/facts/sheets.hpp"
#include "ast/namespace_declaration.hpp"
#include "ast/selectors/matcher.hpp"
#include "ast/visitor.hpp"
#include "optimiser/utils/side_effects.hpp"
#include "optimiser/utils/switch_choices.hpp"

// What runs a script goes, and the picture stays: where a selector counts elements, a script
// stays in its place emptied (or holding a space, where `:empty` may test it), and an animation
// that would set a script names no attribute; where one tests that a handler or a link is there,
// it stays empty, which runs nothing.

namespace zuph::optimiser {
namespace {

using ast::Attr;
using ast::Element;
using ast::ElementId;

bool is_link(const Attr& attr) { return attr.name.local_name() == "href"; }

/// Where elements are counted, leaves the element in its place, doing nothing.
void disarm(Element element, ast::Context& context) {
  if (ast::is_script_element(element)) {
    const bool held = ast::holds_content(element);
    element.node().remove_children();
    if (held) stand_in_for_content(element, context);
    // SVG's links to its source, XHTML's names it.
    element.remove_attributes_if(
        [](const Attr& attr) { return is_link(attr) || attr.name.local_name() == "src"; });
  } else {
    element.remove_attributes_if(
        [](const Attr& attr) { return attr.name.local_name() == "attributeName"; });
  }
}

/// What a link says of where it leads, which its children can do without.
bool only_leads(const Attr& attr) {
  const std::string_view name = attr.name.local_name();
  return name == "href" || (attr.name.prefix().value().empty() && name == "target") ||
         attr.name.prefix().ns_eq(collections::Namespace::XLink) ||
         ast::is_namespace_declaration(attr);
}

/// Whether the link's children may take its place. A document needs its one root, a `<switch>`
/// the children among which it chooses, and the children what the link passes down to them
/// (`fill`, `transform`, a class); no selector may tell them from their parent's children either
/// (`a rect`, `.k > *`, `rect+rect`).
bool may_unwrap_link(Element link, ast::Context& context) {
  return may_unwrap(link) && std::ranges::all_of(link.attributes(), only_leads) &&
         !is_seen_by_selectors(link, context.sheets());
}

/// An empty `href` leads to the document itself, and is there for `[href]`, as an emptied handler
/// is; one that no selector tests goes.
void disarm_link(Element link, ast::Context& context) {
  const ast::Sheets& sheets = context.sheets();
  for (Attr& attr : link.attributes()) {
    if (is_link(attr) && sheets.mentions_attribute(attr)) {
      attr = Attr::parse(attr.name, "", context.arena());
    }
  }
  link.remove_attributes_if(
      [&](const Attr& attr) { return is_link(attr) && !sheets.mentions_attribute(attr); });
}

void unwrap_link(Element link, ast::Context& context) {
  if (!may_unwrap_link(link, context)) {
    disarm_link(link, context);
    return;
  }
  if (!link.ancestor(ElementId::Text)) {
    for (ast::Node& child : link.children()) {
      if (child.is(ast::NodeKind::Text)) child.remove();
    }
  }
  link.replace_with_children();
}

bool is_handler(const Attr& attr, bool in_foreign_object) {
  return ast::is_event_handler(attr) ||
         (in_foreign_object && attr.name.local_name().starts_with("on"));
}

struct ScriptRemover : ast::Visitor {
  static void element(Element element, ast::Context& context) {
    if (ast::is_script_element(element) || ast::is_script_animation(element)) {
      if (are_siblings_counted(context)) {
        disarm(element, context);
      } else {
        remove_or_stand_in(element, context.document());
      }
      context.flags.skip_children = true;
      return;
    }
    const bool in_foreign_object = context.flags.in_foreign_object;
    const bool is_foreign = in_foreign_object || element.is(ElementId::Unknown);
    const ast::Sheets& sheets = context.sheets();
    for (Attr& attr : element.attributes()) {
      if (is_handler(attr, in_foreign_object) && sheets.mentions_attribute(attr) &&
          !attr.is_empty()) {
        attr = Attr::parse(attr.name, "", context.arena());
      }
    }
    element.remove_attributes_if([&](const Attr& attr) {
      return (is_handler(attr, in_foreign_object) && !sheets.mentions_attribute(attr)) ||
             (is_foreign && ast::is_foreign_script_source(attr));
    });
  }

  static void exit_element(Element element, ast::Context& context) {
    if (ast::is_script_link(element)) unwrap_link(element, context);
  }
};

}  // namespace

JobResult run(const RemoveScripts&, ast::Context& context) {
  return ast::visit<JobResult>(ScriptRemover{}, context);
}

}  // namespace zuph::optimiser
