#pragma once

#include <memory>

#include "ast/element.hpp"
#include "ast/selectors/simple_selectors.hpp"
#include "css/selector/selector.hpp"

namespace zuph::ast {

/// Whether `:empty` sees the child: Chromium counts every element and every text of one character
/// or more, white space alone included, and no comment or instruction. A sheet stands for the text
/// that it was read from.
bool is_content(const Node& child);
/// Whether the element holds such a child, and so does not match `:empty`.
bool holds_content(Element element);

/// Tests elements against selectors. Use one for a whole pass over a tree: it remembers what it
/// learns about siblings and classes, which is what keeps the pass linear. It is therefore good
/// only while the tree keeps its shape and the selectors that it has seen stay at their addresses.
class Matcher {
 public:
  /// `scope` is what `:scope` matches; without one, that is the root element. `origin` tells whose
  /// selectors it tests, which decides what they see of a value held as written.
  explicit Matcher(const Node* scope = nullptr, SelectorOrigin origin = SelectorOrigin::Document);
  ~Matcher();
  Matcher(Matcher&&) noexcept;
  Matcher& operator=(Matcher&&) noexcept;

  /// For selectors that are `is_matchable`.
  bool matches(const css::Selector& selector, Element element);
  bool matches(const css::SelectorList& selectors, Element element);

  /// For any selector: false only if it cannot match `element` or a pseudo-element of it, whatever
  /// the user does and whatever rule it is nested in.
  bool may_match(const css::Selector& selector, Element element);

 private:
  class Test;
  struct Memory;

  Memory& memory();

  const Node* scope_;
  SelectorOrigin origin_;
  /// Made on first need; most selectors have none.
  std::unique_ptr<Memory> memory_;
};

}  // namespace zuph::ast
