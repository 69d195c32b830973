/*
 * Takes the `transform` off a `<g>` and puts it in front of the one on each child element. `run`
 * goes through the descendants of the root and asks `can_push_transform` about each group whose
 * list is short enough. That check looks at the group and all its children before anything is
 * written, so a group is changed entirely or left as it was.
 */
#include "optimiser/jobs/move_group_attrs_to_elems.hpp"

#include <algorithm>

#include "ast/context.hpp"
#include "collections/attribute/references.hpp"
#include "optimiser/utils/movable_attributes.hpp"

namespace zuph::optimiser {
namespace {

using ast::Attr;
using ast::AttrId;
using ast::Element;
using ast::ElementId;

/// Every child gets a copy, so a list without a limit would make the output quadratic.
constexpr std::size_t kLongestPushedList = 32;

// A gradient or clip path that the group refers to is laid out in the group's coordinates, so
// losing the `transform` here would move it.
bool holds_reference(Element group, parse::Arena& arena) {
  return std::ranges::any_of(group.attributes(), [&arena](const Attr& attr) {
    bool names_id = false;
    read_id_references(attr, [&names_id](std::string_view) { names_id = true; });
    return names_id || has_local_url(attr, arena);
  });
}

bool can_push_transform(Element group, ast::Context& context) {
  // The loop below accepts a group without child elements, whose transform would then go to
  // nobody.
  if (group.only_whitespace_children()) return false;
  for (const Element child : group.child_elements()) {
    const bool takes_it = child.is(ElementId::G, ElementId::Text, ElementId::Path, ElementId::Glyph,
                                   ElementId::MissingGlyph, ElementId::HatchPath);
    // A `<use>` may draw a child with an id on its own, and would then pick up the pushed
    // transform.
    if (!takes_it || child.has_attribute(AttrId::Id) || !has_plain_transform(child, context) ||
        is_read_by_children(child, "transform", context)) {
      return false;
    }
  }
  return has_plain_transform(group, context) && !has_effect(group, context) &&
         !holds_reference(group, context.arena()) &&
         !context.sheets().mentions_attribute("transform");
}

}  // namespace

JobResult run(const MoveGroupAttrsToElems&, ast::Context& context) {
  for (const Element group : context.root().descendants()) {
    if (!group.is(ElementId::G)) continue;
    const auto* list = group.get<collections::SVGTransformList>(AttrId::Transform);
    if (!list || list->items.size() > kLongestPushedList) continue;
    if (!can_push_transform(group, context)) continue;

    // The group's list is the outer one and must come first: `translate(10)` over `scale(2)`
    // becomes `translate(10) scale(2)`. The list belongs to the group's attribute, so that is
    // removed last.
    for (const Element child : group.child_elements()) prepend_transform(child, *list);
    group.remove_attribute(AttrId::Transform);
  }
  return {};
}

}  // namespace zuph::optimiser
