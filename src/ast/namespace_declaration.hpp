#pragma once

#include <optional>
#include <string_view>

#include "ast/node.hpp"
#include "parse/arena.hpp"

namespace zuph::ast {

/// What an `xmlns` or `xmlns:p` attribute says. Both are ordinary members of an attribute list.
struct NamespaceDeclaration {
  std::string_view prefix;  ///< Empty for the default namespace.
  std::string_view uri;

  /// The declaration that `attr` is, if it is one.
  static std::optional<NamespaceDeclaration> from(const Attr& attr);

  /// The attribute that makes this declaration. It borrows both texts.
  Attr to_attr(parse::Arena& arena) const;
};

}  // namespace zuph::ast
