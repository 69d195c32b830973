#pragma once

#include <span>

#include "collections/attribute/attr_id.hpp"
#include "collections/attribute/group.hpp"
#include "collections/element/category.hpp"
#include "collections/element/element_id.hpp"

namespace zuph::collections {

/// The categories that the element is in. `stop` and unknown elements are in none.
ElementCategory categories(ElementId element);

/// Whether the element is in at least one of `wanted`.
inline bool in_category(ElementId element, ElementCategory wanted) {
  return intersects(categories(element), wanted);
}

/// Whether an empty attribute of the element, whichever it is, may draw otherwise than none.
/// librsvg takes `stdDeviation=""`, `result=""` or `x=""` on a primitive, and `x=""` on a filter,
/// for an error, and then draws nothing of the element that the filter applies to. Such are a
/// filter, its primitives, and the light sources, transfer functions and merge nodes in them.
bool reads_empty_attributes(ElementId element);

/// The attributes that the element takes besides those of its groups.
std::span<const AttrId> expected_attributes(ElementId element);

/// The attribute groups that the element permits; Core and XLink for an unknown one.
AttributeGroup expected_attribute_groups(ElementId element);

/// Every attribute that the element permits: its own, and the members of its groups.
const AttrSet& permitted_attributes(ElementId element);

/// The categories that the element permits as children.
ElementCategory permitted_categories(ElementId element);

/// The children that the element permits by name, on top of `permitted_categories`.
std::span<const ElementId> permitted_elements(ElementId element);

/// Whether `parent` permits `child`, by category or by name.
bool permits_child(ElementId parent, ElementId child);

}  // namespace zuph::collections
