#pragma once

#include "collections/attribute/attr_id.hpp"
#include "css/property.hpp"

namespace zuph::collections {

/// The presentation attribute of a typed property; `Unknown` for `Other`.
AttrId from_property_id(css::PropertyId id);

/// The typed property of a presentation attribute; `Other` for every attribute without one.
css::PropertyId to_property_id(AttrId id);

}  // namespace zuph::collections
