#pragma once

#include <string_view>

#include "ast/element.hpp"
#include "css/selector/selector.hpp"
#include "parse/function_ref.hpp"

// The tests that look at one element alone. An `id` or `class` that has no type here, as on the
// XHTML inside a `<foreignObject>`, counts too: a renderer matches it like any other.

namespace zuph::ast {

/// The id that `#name` sees; empty when there is none.
std::string_view selectable_id(Element element);

/// The attribute that `.name` sees, or null.
const Attr* selectable_class_attribute(Element element);

/// Calls `visit` with each class that `.name` sees.
void visit_selectable_classes(Element element, parse::FunctionRef<void(std::string_view)> visit);

/// Whether a name in a selector, as written or in lower case, is `name`.
bool selects_name(std::string_view written, std::string_view name);

/// Compares the readable form of the typed value. A named prefix is taken as any prefix.
bool match_attribute_selector(Element element, const css::AttributeSelector& selector);

/// Whether the selector holds only where an attribute of its name, in lower case, has exactly its
/// value, as `visit_compared_value` gives it.
bool compares_whole_value(const css::AttributeSelector& selector);

/// Calls `visit` once with the text that attribute selectors compare.
void visit_compared_value(const Attr& attr, parse::FunctionRef<void(std::string_view)> visit);

}  // namespace zuph::ast
