#pragma once

#include <cstdint>
#include <string_view>

#include "ast/element.hpp"
#include "css/selector/selector.hpp"
#include "parse/function_ref.hpp"

// The tests that look at one element alone. An `id` or `class` that has no type here, as on the
// XHTML inside a `<foreignObject>`, counts too: a renderer matches it like any other.

namespace zuph::ast {

/// Whose selector it is. A document's own sheets compare a value held as written as that text, as
/// a browser does; a caller's selectors see the readable form wherever the value is held
/// (`readable_value`), so that they mean the same whatever sheets the document holds.
enum class SelectorOrigin : std::uint8_t { Document, Caller };

/// The id that `#name` sees; empty when there is none.
std::string_view selectable_id(Element element);

/// The attribute that `.name` sees, or null.
const Attr* selectable_class_attribute(Element element);

/// Calls `visit` with each class that `.name` sees.
void visit_selectable_classes(Element element, parse::FunctionRef<void(std::string_view)> visit);

/// Whether a name in a selector, as written or in lower case, is `name`.
bool selects_name(std::string_view written, std::string_view name);

/// Compares the readable form of a typed value. A value held as written is compared as its text
/// for a document's sheets, and in its readable form for a caller's. A named prefix is taken as
/// any prefix.
bool match_attribute_selector(Element element, const css::AttributeSelector& selector,
                              SelectorOrigin origin);

/// Whether the selector holds only where an attribute of its name, in lower case, has exactly its
/// value, as `visit_compared_value` gives it.
bool compares_whole_value(const css::AttributeSelector& selector);

/// Calls `visit` once with the text that the attribute selectors of a document's sheets compare.
void visit_compared_value(const Attr& attr, parse::FunctionRef<void(std::string_view)> visit);

}  // namespace zuph::ast
