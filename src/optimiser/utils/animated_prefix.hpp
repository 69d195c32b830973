#pragma once

#include <string_view>

#include "ast/element.hpp"
#include "parse/characters.hpp"

namespace zuph::optimiser {

/// The namespace prefix inside an `attributeName`, as in `xlink:href`. Empty when there is none,
/// and for every other attribute.
inline std::string_view animated_prefix(const ast::Attr& attr) {
  if (attr.name != ast::AttrId::AttributeName || attr.text() == nullptr) return {};
  const std::string_view name = parse::trim(*attr.text());
  const std::size_t colon = name.find(':');
  return colon == std::string_view::npos ? std::string_view() : name.substr(0, colon);
}

}  // namespace zuph::optimiser
