/*
 * Decides which selectors can be matched against the tree and words the reason for refusing the
 * others. `first_unsupported` does the deciding by running the `is_supported` overloads over a
 * selector's components. The rest build on its answer: a plain yes or no, an error that carries a
 * rule's whole list, or a parse error with a place in the caller's text.
 */
#include "ast/selectors/matchable.hpp"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "css/input.hpp"
#include "css/printer.hpp"
#include "css/selector/selector_parser.hpp"

namespace zuph::ast {
namespace {

bool is_supported(const css::PseudoSelector& pseudo) {
  using enum css::PseudoKind;
  // `:nth-child(2n+1)` passes, while `:nth-child(2n+1 of .a)` is refused for its selector list.
  if (pseudo.has_nth()) return pseudo.selectors.empty();
  return pseudo.kind != Is && pseudo.kind != Where && pseudo.kind != Has &&
         pseudo.kind != OtherClass && pseudo.kind != PseudoElement;
}

bool is_supported(css::NestingSelector) { return false; }

// Takes the component types without an overload of their own. Those with a `prefix` are refused if
// it is a named one; the others pass.
template <class Simple>
bool is_supported(const Simple& simple) {
  if constexpr (requires { simple.prefix; }) {
    return simple.prefix.kind != css::NamespacePrefix::Kind::Named;
  }
  return true;
}

const css::Component* first_unsupported(const css::Selector& selector) {
  const css::Component& first = selector.components.front();
  // Combinators pass `is_supported`, so a leading one, as in `> a`, has to be caught here.
  if (std::holds_alternative<css::Combinator>(first)) return &first;
  const css::Component* found = nullptr;
  css::visit_components(selector, [&](const css::Component& component) {
    // The visit goes on after a hit, so `!found` keeps the first one.
    if (!found && !std::visit([](const auto& simple) { return is_supported(simple); }, component)) {
      found = &component;
    }
  });
  return found;
}

std::string unsupported(const css::Component& component) {
  const bool is_pseudo = std::holds_alternative<css::PseudoSelector>(component);
  return fmt::format("Unsupported{}(\"{}\")", is_pseudo ? "PseudoClassOrElement" : "Selector",
                     css::to_string(component, true));
}

/// `before` is the text up to the error. Lines and columns count from 1.
tl::unexpected<std::string> parse_error(std::string_view kind, std::string_view before) {
  const auto line = std::count(before.begin(), before.end(), '\n') + 1;
  // Without a line break `rfind` gives `npos`, and adding 1 wraps it to 0. For `a,` then a line
  // break and `b`, the size is 4 and the break is at 2, so the column is 4 - 3 + 1 = 2.
  const std::size_t column = before.size() - (before.rfind('\n') + 1) + 1;
  return tl::unexpected(fmt::format(
      "ParseError {{ kind: {}, location: {{ line: {}, column: {} }} }}", kind, line, column));
}

}  // namespace

bool is_matchable(const css::Selector& selector) { return !first_unsupported(selector); }

std::optional<SelectorError> SelectorError::check(const css::SelectorList& selectors) {
  for (const css::Selector& selector : selectors) {
    if (const css::Component* component = first_unsupported(selector)) {
      return SelectorError{unsupported(*component), selectors};
    }
  }
  return std::nullopt;
}

std::string SelectorError::to_string() const {
  return fmt::format("{} for \"{}\"", message, css::to_string(selectors, false));
}

tl::expected<css::SelectorList, std::string> parse_selectors(std::string_view text,
                                                             parse::Arena& arena) {
  css::Input input(text, arena);
  css::SelectorList list;
  do {
    input.skip_whitespace();
    // Taken before parsing, so that an unsupported selector is reported at its start: in `a,
    // :is(b)` that is column 4. A syntax error is placed where the input stands after the failed
    // parse.
    const std::string_view before = input.text_since(0);
    auto selector = css::parse_selector(input);
    if (!selector) return parse_error("InvalidSelector", input.text_since(0));
    if (const css::Component* component = first_unsupported(*selector)) {
      return parse_error(unsupported(*component), before);
    }
    list.push_back(std::move(*selector));
  } while (input.eat(css::TokenKind::Comma));
  // Text left over without a comma before it is an error, not a shorter list.
  if (!input.at_end()) return parse_error("InvalidSelector", input.text_since(0));
  return list;
}

}  // namespace zuph::ast
