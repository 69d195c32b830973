#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "css/selector/nth.hpp"

namespace zuph::css {

struct Selector;

/// Selectors separated by commas. `css/selector/selector_parser.hpp` reads them.
using SelectorList = std::vector<Selector>;

enum class Combinator : std::uint8_t { Descendant, Child, NextSibling, LaterSibling };

/// What stands before the `|` of a name.
struct NamespacePrefix {
  enum class Kind : std::uint8_t {
    Unwritten,  ///< `a`
    Any,        ///< `*|a`
    Empty,      ///< `|a`
    Named,      ///< `svg|a`
  };

  Kind kind = Kind::Unwritten;
  std::string_view name;

  bool operator==(const NamespacePrefix&) const = default;
};

/// `*`
struct UniversalSelector {
  NamespacePrefix prefix;
  bool operator==(const UniversalSelector&) const = default;
};

/// `rect`; the name keeps its letter case.
struct TypeSelector {
  NamespacePrefix prefix;
  std::string_view name;
  bool operator==(const TypeSelector&) const = default;
};

/// `#name`
struct IdSelector {
  std::string_view name;
  bool operator==(const IdSelector&) const = default;
};

/// `.name`
struct ClassSelector {
  std::string_view name;
  bool operator==(const ClassSelector&) const = default;
};

/// `[name]` or `[name^="value" i]`
struct AttributeSelector {
  enum class Operator : std::uint8_t {
    Exists,
    Equals,     ///< `=`
    Includes,   ///< `~=`
    DashMatch,  ///< `|=`
    Prefix,     ///< `^=`
    Suffix,     ///< `$=`
    Substring,  ///< `*=`
  };
  enum class Case : std::uint8_t { Unwritten, Insensitive, Sensitive };

  NamespacePrefix prefix;
  std::string_view name;
  std::string_view value;
  Operator op = Operator::Exists;
  Case letter_case = Case::Unwritten;

  bool operator==(const AttributeSelector&) const = default;
};

/// `&`
struct NestingSelector {
  bool operator==(const NestingSelector&) const = default;
};

enum class PseudoKind : std::uint8_t {
  // The structural pseudo-classes come first, up to `Has`.
  Empty,
  FirstChild,
  LastChild,
  OnlyChild,
  FirstOfType,
  LastOfType,
  OnlyOfType,
  NthChild,
  NthLastChild,
  NthOfType,
  NthLastOfType,
  Not,
  Is,
  Where,
  Has,
  Root,
  Scope,
  Host,          ///< `:host()`; without an argument it is an `OtherClass`.
  OtherClass,    ///< `:hover`, `:lang()`, `:-webkit-any()` and any name we do not know.
  PseudoElement  ///< Also the four that may be written with one colon.
};

/// A pseudo-class or a pseudo-element.
struct PseudoSelector {
  PseudoKind kind = PseudoKind::OtherClass;
  bool double_colon = false;
  bool is_function = false;
  /// Every current renderer accepts it. One that does not drops the whole rule.
  bool is_portable = false;
  /// Without colons; in lower case when we know it.
  std::string_view name;
  /// For the kinds that `has_nth`.
  Nth nth;
  /// The selectors in the parentheses; for `:nth-child()` those after `of`.
  SelectorList selectors;
  /// The source text in the parentheses when it is neither of the above, as in `:lang(en)`.
  std::string_view argument;

  /// Whether it tests the element's place among its relatives, or combines other selectors.
  bool is_structural() const { return kind <= PseudoKind::Has; }
  bool has_nth() const { return kind >= PseudoKind::NthChild && kind <= PseudoKind::NthLastOfType; }
  bool operator==(const PseudoSelector&) const = default;
};

using Component = std::variant<Combinator, UniversalSelector, TypeSelector, IdSelector,
                               ClassSelector, AttributeSelector, PseudoSelector, NestingSelector>;

/// Ids, then classes, then types, ten bits each, so that the larger number wins.
using Specificity = std::uint32_t;

/// A complex selector of Selectors 4.
struct Selector {
  /// In written order. A relative selector (nested, or in `:has()`) may begin with a combinator.
  std::vector<Component> components;
  /// The URL of the sheet's `@namespace` rule without a prefix, which narrows every compound.
  std::optional<std::string_view> default_namespace;

  /// The last compound: the components that test the selected element itself.
  std::span<const Component> subject() const;
  bool has_combinator() const { return subject().size() != components.size(); }
  bool has_pseudo_element() const;
  /// `&` counts as nothing: its weight is that of the enclosing rule.
  Specificity specificity() const;

  bool operator==(const Selector&) const = default;
};

void write(const Component& component, Printer& printer);
void write(const Selector& selector, Printer& printer);
void write(const SelectorList& list, Printer& printer);

/// Calls `visit` with each `Component` in written order, those inside `:not()`, `:is()`, `:has()`
/// and the like included. The components are mutable when the selector is.
template <class MaybeConstSelector, class Visit>
void visit_components(MaybeConstSelector& selector, Visit&& visit) {
  for (auto& component : selector.components) {
    visit(component);
    if (auto* pseudo = std::get_if<PseudoSelector>(&component)) {
      for (auto& inner : pseudo->selectors) visit_components(inner, visit);
    }
  }
}

}  // namespace zuph::css
