#pragma once

#include "ast/element.hpp"

/// What renderers honour: the vocabulary's content models, and what those leave out.
namespace zuph::optimiser {

/// Whether the known element `child` means something inside `parent`.
bool is_valid_child(ast::Element parent, ast::ElementId child);

/// Whether an unprefixed attribute means something on `element`.
bool is_valid_attribute(ast::ElementId element, const ast::AttrName& name);

}  // namespace zuph::optimiser
