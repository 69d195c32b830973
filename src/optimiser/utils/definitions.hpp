#pragma once

#include "ast/element.hpp"

namespace zuph::optimiser {

/// Whether the element is never drawn in place, and serves only those that refer to it.
inline bool is_definition(ast::Element element) {
  using enum ast::ElementId;
  return element.is(ClipPath, Filter, LinearGradient, Marker, Mask, Pattern, RadialGradient,
                    SolidColor, Symbol);
}

/// Whether the element acts on the document from wherever it stands, with no id to be named by.
bool works_without_id(ast::Element element);

/// Whether something else would be drawn if the element were missing: the next child of a
/// `<switch>`, or the content of a pattern's template.
bool holds_a_place(ast::Element element);

}  // namespace zuph::optimiser
