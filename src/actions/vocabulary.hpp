#pragma once

#include <string_view>

#include "actions/actor_error.hpp"
#include "ast/document.hpp"

/// The elements and attributes in which a document carries its editing state. They are known by
/// their namespace, under whatever prefix.
namespace zuph::actions::vocabulary {

inline constexpr std::string_view kPrefix = "zuph";
inline constexpr std::string_view kUri = "urn:zuph:state";

/// A detached, empty element. Here and below, `local` is a constant.
ast::Element create_element(ast::Document& document, std::string_view local);

bool contains(ast::Element element);
Result<> expect_element(ast::Element element, std::string_view local);

ast::Attr* find_attribute(ast::Element element, std::string_view local);
/// The text of the attribute, or null.
std::string_view* get_attribute(ast::Element element, std::string_view local);
Result<std::string_view> expect_attribute(ast::Element element, std::string_view local);
/// `value` is copied.
void set_attribute(ast::Document& document, ast::Element element, std::string_view local,
                   std::string_view value);
void remove_attribute(ast::Element element, std::string_view local);

}  // namespace zuph::actions::vocabulary
