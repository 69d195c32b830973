#include "optimiser/jobs/move_elems_attrs_to_group.hpp"

#include <algorithm>
#include <vector>

#include "ast/visitor.hpp"
#include "optimiser/utils/movable_attributes.hpp"

namespace zuph::optimiser {
namespace {

using ast::Attr;
using ast::AttrId;
using ast::Element;
using ast::ElementId;
using collections::SVGTransformList;

bool is_candidate(const Attr& attr) {
  return attr.id() == AttrId::Transform || has_flag(attr.id(), collections::AttrFlags::Inheritable);
}

/// Paths can absorb their transform later, which is shorter still.
bool can_hoist_transform(Element group, ast::Context& context) {
  bool all_paths = true;
  for (const Element child : group.child_elements()) {
    if (!transforms_like_group(child) || !has_plain_transform(child, context) ||
        is_read_by_children(child, "transform", context)) {
      return false;
    }
    all_paths = all_paths && child.is(ElementId::Path);
  }
  return !all_paths && has_plain_transform(group, context) && !has_effect(group, context);
}

bool can_hoist(const Attr& attr, Element group, ast::Context& context) {
  if (attr.id() == AttrId::Transform) return can_hoist_transform(group, context);
  if (may_be_relative(attr)) return false;
  // An underline is drawn in the paint of the group that declares it.
  if (group.has_attribute(AttrId::TextDecoration) || style_may_set(group, "text-decoration")) {
    return false;
  }
  // Either of these lets the group's own value through.
  if ((attr.is_inherit() || attr.is_unparsed()) && group.has_attribute(attr.id())) return false;
  // The group's `stroke-width="1em"` is measured in the group's font.
  if (attr.name.local_name().starts_with("font") && may_hold_relative_value(group)) return false;
  // And its own `currentColor`, to some renderers, in the group's colour.
  if (attr.id() == AttrId::Color && uses_current_color(group)) return false;

  const auto is_contested = [&](Element element) {
    return style_may_set(element, attr.name.local_name()) ||
           context.animations().is_animated(element, attr.name);
  };
  const bool names_color = names_current_color(attr);
  for (const Element child : group.child_elements()) {
    if (is_contested(child) || (names_color && !keeps_current_color(group, child, context))) {
      return false;
    }
  }
  return !is_contested(group);
}

/// resvg reads `svg:fill` as `fill` where no plain one comes before it, as on a child that the
/// plain one would leave: such a namesake keeps the plain attribute on the children.
void keep_beside_svg_namesakes(std::vector<Attr*>& shared, Element group) {
  for (const Element child : group.child_elements()) {
    for (const Attr& other : child.attributes()) {
      if (other.name.is_unprefixed() || !other.name.prefix().ns_eq(collections::Namespace::SVG)) {
        continue;
      }
      std::erase_if(shared, [&](const Attr* attr) {
        return attr->name.local_name() == other.name.local_name();
      });
    }
  }
}

void give_to_group(Attr attr, Element group) {
  auto* own = attr.id() == AttrId::Transform ? group.get<SVGTransformList>(attr.id()) : nullptr;
  const auto* inner = attr.get<SVGTransformList>();
  if (own && inner) {
    own->items.insert(own->items.end(), inner->items.begin(), inner->items.end());
  } else {
    group.set_attribute(std::move(attr));
  }
}

class Hoister : public ast::Visitor {
 public:
  void exit_element(Element group, ast::Context& context) {
    if (!group.is(ElementId::G) || !find_shared(group) || context.has_stylesheets()) return;
    keep_beside_svg_namesakes(shared_, group);
    std::erase_if(shared_, [&](const Attr* attr) { return !can_hoist(*attr, group, context); });
    std::ranges::sort(shared_, [](auto* a, auto* b) { return std::is_lt(a->name.cmp(b->name)); });

    collections::AttrSet moved;
    for (Attr* attr : shared_) {
      moved.insert(attr->id());
      give_to_group(std::move(*attr), group);
    }
    for (const Element child : group.child_elements()) {
      child.remove_attributes_if([&](const Attr& attr) { return moved.contains(attr.id()); });
    }
  }

 private:
  /// Finds the candidates of the first child that all the others have too, if there are others.
  bool find_shared(Element group) {
    shared_.clear();
    const auto children = group.child_elements();
    if (children.empty() || !(*children).next_element_sibling()) return false;

    const Element first = *children;
    for (Attr& attr : first.attributes()) {
      if (is_candidate(attr)) shared_.push_back(&attr);
    }
    for (const Element child : children) {
      // A `<use>` would draw a child with an id without the group.
      if (shared_.empty() || child.has_attribute(AttrId::Id)) return false;
      if (child == first) continue;
      std::erase_if(shared_, [child](const Attr* attr) {
        const Attr* own = child.find(attr->id());
        return !own || *own != *attr;
      });
    }
    return !shared_.empty();
  }

  std::vector<Attr*> shared_;
};

}  // namespace

JobResult run(const MoveElemsAttrsToGroup&, ast::Context& context) {
  return ast::visit<JobResult>(Hoister{}, context);
}

}  // namespace zuph::optimiser
