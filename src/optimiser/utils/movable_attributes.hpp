#pragma once

#include <string_view>

#include "ast/context.hpp"

// What decides whether an attribute means the same on a group as on its child.

namespace zuph::optimiser {

/// Whether the element's `style` may set the property. One that did not parse may set any.
bool style_may_set(ast::Element element, std::string_view property);

/// Whether the value is worked out from the element's font or from the value that it inherits,
/// as `2em`, `bolder`, `color="currentColor"` and `dominant-baseline="no-change"` are. A
/// presentation value that was not read is taken to be: it may be `max(1em, 2px)`, or one that
/// browsers refuse, and so inherit.
bool may_be_relative(const ast::Attr& attr);
bool may_be_relative(const css::Declaration& declaration);

/// Whether the value is `display: contents`, which means something else on another kind of
/// element: it leaves a group's children in place, but hides a shape.
bool sets_display_contents(const ast::Attr& attr);
bool sets_display_contents(const css::Declaration& declaration);

/// Whether an attribute of the element, or a declaration in its `style`, may be relative. A
/// `style` that was not read may hold anything.
bool may_hold_relative_value(ast::Element element);

/// Whether the element is drawn in place, and a `transform` acts on it as on a group around it.
bool transforms_like_group(ast::Element element);

/// Whether nothing but a typed `transform` list, if that, places the element: no animation, no
/// CSS and no origin.
bool has_plain_transform(ast::Element element, ast::Context& context);

/// Whether the element may be clipped, masked or filtered, which happens in its own coordinates.
bool has_effect(ast::Element element, ast::Context& context);

/// Makes `outer` act on the element after its own transform, which must be plain.
void prepend_transform(ast::Element element, const collections::SVGTransformList& outer);

}  // namespace zuph::optimiser
