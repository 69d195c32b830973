#pragma once

#include <string_view>

#include "actions/actor_error.hpp"
#include "ast/document.hpp"

/// The elements and attributes in which a document carries its editing state. They are known by
/// their namespace, under whatever prefix, and made under the one prefix that the state's owner
/// gives.
namespace zuph::actions::vocabulary {

inline constexpr std::string_view kPrefix = "zuph";
inline constexpr std::string_view kUri = "urn:zuph:state";

/// `text`, which lives as long as the document, bound to the state's namespace.
collections::Prefix prefix(std::string_view text);

/// A detached, empty element. Here and below, `local` is a constant.
ast::Element create_element(ast::Document& document, const collections::Prefix& prefix,
                            std::string_view local);
/// Writes the element and those of its attributes that are the state's under `prefix`.
void adopt(ast::Document& document, ast::Element element, const collections::Prefix& prefix);

bool contains(ast::Element element);
Result<> expect_element(ast::Element element, std::string_view local);

ast::Attr* find_attribute(ast::Element element, std::string_view local);
/// The text of the attribute, or null.
std::string_view* get_attribute(ast::Element element, std::string_view local);
Result<std::string_view> expect_attribute(ast::Element element, std::string_view local);
/// `value` is copied. A new attribute is named under `prefix`.
void set_attribute(ast::Document& document, ast::Element element, const collections::Prefix& prefix,
                   std::string_view local, std::string_view value);
void remove_attribute(ast::Element element, std::string_view local);

}  // namespace zuph::actions::vocabulary
