#pragma once

#include "css/declaration.hpp"
#include "parse/arena.hpp"
#include "parse/function_ref.hpp"

// Values are met in the order of the text, but a block's important declarations come first.

namespace zuph::css {

/// What `read_urls` calls with each URL.
using UrlReader = parse::FunctionRef<void(const Url&)>;

/// Shows `reader` every URL, at any depth. Text whose escapes had to be resolved is kept by
/// `arena`.
void read_urls(const PropertyValue& value, parse::Arena& arena, UrlReader reader);
void read_urls(const DeclarationBlock& block, parse::Arena& arena, UrlReader reader);

/// Lets `visitor` rewrite every URL in place. `arena` keeps the new text of a token list.
void visit_urls(PropertyValue& value, parse::Arena& arena, UrlVisitor visitor);
void visit_urls(DeclarationBlock& block, parse::Arena& arena, UrlVisitor visitor);

/// Lets `visitor` rewrite every colour in place. `arena` keeps the new text of a token list.
void visit_colors(PropertyValue& value, parse::Arena& arena, ColorVisitor visitor);
void visit_colors(DeclarationBlock& block, parse::Arena& arena, ColorVisitor visitor);

}  // namespace zuph::css
