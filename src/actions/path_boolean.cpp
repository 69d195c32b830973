/*
 * Merges the shapes of several paths into the last of them. The steps that report failure, from
 * the selectors of the sheets to the range of the coordinates, come before the edit is handed
 * back, and until it runs the document's paths stay as they are. The list of paths and the list of
 * regions start in the same order, and the first region is then reused for the result.
 */
#include "actions/path_boolean.hpp"

#include <span>
#include <utility>
#include <vector>

#include "ast/context.hpp"
#include "ast/selectors/matchable.hpp"
#include "path/shortest_commands.hpp"

namespace zuph::actions {
namespace {

using ast::AttrId;
using ast::Element;

/// A path that was deleted still has an id, but the result must not vanish into it.
std::vector<Element> participants(const ast::Document& document, const Nodes& nodes) {
  std::vector<Element> paths;
  for (const ast::Node* node : nodes) {
    const auto element = node->element();
    if (element && element->is(ast::ElementId::Path) && !element->has_children() &&
        element->get<path::Path>(AttrId::D) && document.root().contains(*node)) {
      paths.push_back(*element);
    }
  }
  return paths;
}

path::FilledPath region_of(Element element, ast::Context& context) {
  path::FilledPath region;
  // Only paths that `participants` let through may come here, since the path data is read without
  // a test for null.
  path::commands_to_segments(*element.get<path::Path>(AttrId::D), region.path);
  // The rule is taken from the element's styles. Anything but `evenodd`, or no keyword at all,
  // counts as non-zero.
  const auto* rule = context.styles(element)->get(AttrId::FillRule).underlying<css::Keyword>();
  region.even_odd = rule && *rule == "evenodd";
  return region;
}

Failure out_of_range() { return ActorError::parse_item("A coordinate is out of range"); }

}  // namespace

Result<CheckedEdit<ast::Node*>> path_boolean(ast::Document& document, const Nodes& nodes,
                                             path::BoolOp op) {
  std::vector<Element> paths = participants(document, nodes);
  if (paths.empty()) return CheckedEdit<ast::Node*>([] { return nullptr; });
  ast::Context context(document);
  if (const auto* error = context.sheets().selector_error()) {
    return Failure(ActorError{error->to_string()});
  }

  std::vector<path::FilledPath> regions;
  regions.reserve(paths.size());
  for (const Element element : paths) regions.push_back(region_of(element, context));
  // A lone path skips `combine`, so its own segments and fill rule are passed on.
  if (regions.size() > 1) {
    auto combined = path::combine(regions, op);
    if (!combined) return out_of_range();
    regions.front() = std::move(*combined);
  }
  const path::FilledPath& shape = regions.front();
  path::Path commands;
  if (!path::segments_to_commands(shape.path, {}, commands)) return out_of_range();

  return CheckedEdit<ast::Node*>(
      [&document, paths, even_odd = shape.even_odd, commands = std::move(commands)] {
        const Element last = paths.back();
        // With one path this span is empty and nothing is removed.
        for (const Element element : std::span(paths).first(paths.size() - 1)) element.remove();
        *last.get<path::Path>(AttrId::D) = commands;
        // A lone non-zero path has not been normalised: even-odd would open holes where it
        // overlaps.
        if (even_odd) {
          last.set_attribute(ast::Attr::parse(AttrId::FillRule, "evenodd", document.arena()));
        }
        return &last.node();
      });
}

}  // namespace zuph::actions
