#pragma once

#include <string_view>

#include "ast/node.hpp"
#include "css/declaration.hpp"

// Whether a value takes its parent's: the one answer for attributes and declarations alike.

namespace zuph::ast {

/// Whether the declaration may be an `inherit` of `property`, or of any property that is not
/// inherited anyway when `property` is empty: an `inherit` anywhere in its value, such as the
/// fallback of a `var()`, counts, and so does one of a shorthand or a longhand that overlaps
/// `property` (`marker:inherit` of `marker-start`). It takes the value of the element's parent,
/// which must then stay as it is: `<g><rect style="opacity:inherit"/></g>` is as opaque as the
/// group, whatever is around it.
bool inherits_from_parent(const css::Declaration& declaration, std::string_view property = {});

/// Whether a declaration of the block, normal or `!important`, is such an `inherit`.
bool inherits_from_parent(const css::DeclarationBlock& block, std::string_view property = {});

/// The same for a presentation attribute, or any attribute in SVG's namespace that may be one:
/// `x="inherit"`, which some renderers read, and `opacity="var(--a, inherit)"`, whose fallback
/// browsers read, count too.
bool inherits_from_parent(const Attr& attr, std::string_view property = {});

}  // namespace zuph::ast
