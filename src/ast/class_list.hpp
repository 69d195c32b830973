#pragma once

#include <span>
#include <string_view>

#include "ast/element.hpp"

namespace zuph::ast {

/// A view of an element's `class` attribute. Tokens are compared byte for byte, and borrowed.
class ClassList {
 public:
  explicit ClassList(Element element) : element_(element) {}

  /// The tokens in order, until the attribute changes; none when it is absent.
  std::span<const std::string_view> tokens() const;
  bool contains(std::string_view token) const;

  /// Removes every occurrence, and the attribute itself once it holds no token.
  void remove(std::string_view token) const;
  /// Removes the token when it is there, and appends it when it is not.
  void toggle(std::string_view token) const;

 private:
  Element element_;
};

}  // namespace zuph::ast
