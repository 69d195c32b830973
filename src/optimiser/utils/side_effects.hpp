#pragma once

#include <string_view>

#include "ast/context.hpp"

// Markup that draws nothing can still matter to what does. These tests look only at CSS that has
// been read: one `@import` is no reason to keep all that an editor has left behind.

namespace zuph::optimiser {

/// Whether a selector is known to test an attribute of this local name, at any depth:
/// `svg:not([viewBox])` tells a root that a job gives a `viewBox` from one without. A job leaves
/// such an attribute as it is, there or missing, unless the user asked for it by name.
bool is_selected_on(std::string_view local_name, ast::Context& context);
inline bool is_selected_on(const ast::Attr& attr, ast::Context& context) {
  return is_selected_on(attr.name.local_name(), context);
}

/// Whether a selector is known to count elements, so that one more or less may restyle others.
bool are_siblings_counted(ast::Context& context);

/// Whether an element that is never drawn can go with its subtree: no selector counts it, and it
/// holds no sheet, no script and no SVG element that is referenced.
bool is_dispensable(ast::Element element, ast::Context& context);

}  // namespace zuph::optimiser
