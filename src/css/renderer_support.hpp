#pragma once

#include "css/property_value.hpp"

// A renderer ignores a declaration that it does not understand, and the one before it applies.

namespace zuph::css {

/// Whether CSS forbids a value that our grammars, made for attributes, let through: a negative
/// `stroke-width`, a `font-weight` of 2000.
bool is_out_of_range(PropertyId id, const PropertyValue& value);

/// Whether every renderer that knows the property understands this value of it.
bool is_understood_everywhere(const PropertyValue& value);

}  // namespace zuph::css
