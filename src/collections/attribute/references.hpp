#pragma once

#include <string_view>

#include "collections/attribute/attr.hpp"
#include "css/value_visitors.hpp"
#include "parse/function_ref.hpp"

namespace zuph::collections {

/// Shows `reader` every URL of the attribute: the text of `href` and its like, and each `url()` of
/// a presentation value or a `style`. `Unparsed` text is not searched.
void read_urls(const Attr& attr, parse::Arena& arena, css::UrlReader reader);

/// Lets `visitor` rewrite those URLs in place.
void visit_urls(Attr& attr, parse::Arena& arena, css::UrlVisitor visitor);

/// Whether one of those URLs points into the same document.
bool has_local_url(const Attr& attr, parse::Arena& arena);

/// Shows `reader` every id that the attribute names without a `#`: ARIA's references, and the
/// elements that `begin` and `end` wait for. An element's own `id` is no reference.
void read_id_references(const Attr& attr, parse::FunctionRef<void(std::string_view)> reader);

/// Lets `visitor` rewrite those ids in place. Text that it stores must live as long as the
/// document.
void visit_id_references(Attr& attr, parse::FunctionRef<void(std::string_view&)> visitor);

}  // namespace zuph::collections
