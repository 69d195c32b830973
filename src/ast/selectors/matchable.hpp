#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <tl/expected.hpp>

#include "css/selector/selector.hpp"

namespace zuph::parse {
class Arena;
}

namespace zuph::ast {

/// Whether the tree alone decides what `selector` matches, by the tests that `Matcher` has: names,
/// ids, classes, attributes, combinators, `:root`, `:scope`, `:empty`, `:not()`, `:host()` and the
/// positional pseudo-classes. It refuses every other pseudo-class (`:is()`, `:has()` and the `of`
/// of `:nth-child()` too), pseudo-elements, named prefixes, `&` and a leading combinator.
bool is_matchable(const css::Selector& selector);

/// Why the selectors of a style rule cannot be used.
struct SelectorError {
  std::string message;
  css::SelectorList selectors;

  /// The error for a rule's list, if one of its selectors is not matchable.
  static std::optional<SelectorError> check(const css::SelectorList& selectors);

  /// The message, then ` for ` and the selectors in double quotes.
  std::string to_string() const;
};

/// Reads a caller's selector list, every selector of which must be matchable. The result borrows
/// from `text` and `arena`; the error gives its kind and its place in the text.
tl::expected<css::SelectorList, std::string> parse_selectors(std::string_view text,
                                                             parse::Arena& arena);

}  // namespace zuph::ast
