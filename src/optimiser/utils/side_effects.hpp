#pragma once

#include "ast/context.hpp"

// Markup that draws nothing can still matter to what does. Whether elements are counted is asked
// only of CSS that has been read, whatever else is there: one `@import` is no reason to keep every
// element that an editor has left behind, and no reason either to forget the `defs+rect` beside
// it. Attributes are another matter, which `Sheets::mentions_attribute` answers: CSS out of sight
// tests `id` and `class`, and a sheet held as a text with a `[` any attribute.

namespace zuph::optimiser {

/// Whether a selector that has been read counts elements, so that one more or less may restyle
/// others. Every job that removes an element, or leaves one in place only emptied, asks this.
bool are_siblings_counted(ast::Context& context);

/// Whether an element that is never drawn can go with its subtree: no selector counts it, and it
/// holds no sheet, no link to one, no script and no SVG element that is referenced.
bool is_dispensable(ast::Element element, ast::Context& context);

/// Whether a selector may tell that the element is there, so that its children, put in its place,
/// would be styled otherwise: one that names it, its id, a class or an attribute of it, or that
/// matches it, or any that tests parents or siblings.
bool is_seen_by_selectors(ast::Element wrapper, ast::Sheets& sheets);

}  // namespace zuph::optimiser
