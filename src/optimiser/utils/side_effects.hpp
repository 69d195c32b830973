#pragma once

#include "ast/context.hpp"

// Markup that draws nothing can still matter to what does. Whether elements are counted is asked
// only of CSS that zuph reads, whatever else is there: one `@import` is no reason to keep every
// element that an editor has left behind, and no reason either to forget the `defs+rect` beside
// it. A sheet held as its text is read for what it counts, token by token. Attributes are another
// matter, which `Sheets::mentions_attribute` answers: CSS out of sight tests `id` and `class`, and
// a sheet held as a text with a `[` any attribute.

namespace zuph::optimiser {

/// Whether a selector that zuph reads counts elements, so that one more or less may restyle
/// others (`Sheets::counts_siblings`). Every job that removes an element, or leaves one in place
/// only emptied, asks this. The jobs that move, merge or reorder drawn elements ask
/// `Sheets::tests_siblings` instead, which CSS out of sight answers too.
bool are_siblings_counted(ast::Context& context);

/// Gives an element whose content a job has taken away, where that held what `:empty` sees
/// (`ast::holds_content`), a space in its place if a selector may test it with `:empty`
/// (`Sheets::may_test_empty`): it draws nothing, and keeps the element from matching. The facts
/// must know the sheets as they are. Every job that empties an element asks this.
void stand_in_for_content(ast::Element emptied, ast::Context& context);

/// Whether an element that is never drawn can go with its subtree: no selector counts it, and it
/// holds no sheet, no link to one, no script and no SVG element that is referenced.
bool is_dispensable(ast::Element element, ast::Context& context);

/// Whether a selector may tell that the element is there, so that its children, put in its place,
/// would be styled otherwise: one that names it, its id, a class or an attribute of it, or that
/// matches it, or any that tests parents or siblings.
bool is_seen_by_selectors(ast::Element wrapper, ast::Sheets& sheets);

}  // namespace zuph::optimiser
