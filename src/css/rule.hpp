#pragma once

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "css/condition.hpp"
#include "css/declaration.hpp"
#include "css/media_query.hpp"
#include "css/selector/selector.hpp"
#include "css/token_list.hpp"

namespace zuph::css {

struct Rule;
using RuleList = std::vector<Rule>;

/// `selectors { declarations; nested rules }`
struct StyleRule {
  SelectorList selectors;
  DeclarationBlock declarations;
  RuleList rules;
  /// Declarations that stand among nested rules, as in `a { @media print { fill: red } }`. They
  /// are held under the selector `&` and written with neither selector nor braces.
  bool is_bare = false;

  bool operator==(const StyleRule&) const = default;
};

/// `@supports (fill: red)`
struct SupportsPrelude {
  Condition condition;
  bool operator==(const SupportsPrelude&) const = default;
};

/// `@layer a.b`; an anonymous layer has no segments.
struct LayerPrelude {
  std::vector<std::string_view> segments;
  bool operator==(const LayerPrelude&) const = default;
};

/// `@container name (width > 10em)`; either part may be missing.
struct ContainerPrelude {
  std::string_view name;
  std::optional<Condition> condition;
  bool operator==(const ContainerPrelude&) const = default;
};

/// `@scope (start) to (end)`; a limit that is not written is an empty list.
struct ScopePrelude {
  SelectorList start;
  SelectorList end;
  bool operator==(const ScopePrelude&) const = default;
};

/// `@starting-style`
struct StartingStylePrelude {
  bool operator==(const StartingStylePrelude&) const = default;
};

/// `@-moz-document url-prefix()`
struct DocumentPrelude {
  std::string_view source;
  bool operator==(const DocumentPrelude&) const = default;
};

/// An at-rule that holds style rules. `@media` is the one whose prelude is a `MediaQueryList`.
struct GroupRule {
  using Prelude = std::variant<MediaQueryList, SupportsPrelude, LayerPrelude, ContainerPrelude,
                               ScopePrelude, StartingStylePrelude, DocumentPrelude>;

  Prelude prelude;
  RuleList rules;

  bool operator==(const GroupRule&) const = default;
};

/// `from, 50% { declarations }`
struct Keyframe {
  /// In per cent: `from` is 0 and `to` is 100.
  std::vector<float> offsets;
  DeclarationBlock declarations;
  bool operator==(const Keyframe&) const = default;
};

/// `@keyframes name { keyframes }`
struct KeyframesRule {
  /// `keyframes` or a vendor's form of it.
  std::string_view keyword;
  std::string_view name;
  bool is_name_quoted = false;
  std::vector<Keyframe> keyframes;
  bool operator==(const KeyframesRule&) const = default;
};

/// `@font-face { descriptors }`
struct FontFaceRule {
  DeclarationBlock descriptors;
  bool operator==(const FontFaceRule&) const = default;
};

/// `@import "url" conditions;`. The sheet it names may hold any rule.
struct ImportRule {
  std::string_view url;
  /// The source text of its layer, `supports()` and media queries.
  std::string_view conditions;
  bool operator==(const ImportRule&) const = default;
};

/// `@namespace prefix "url";`; the default namespace has an empty prefix.
struct NamespaceRule {
  std::string_view prefix;
  std::string_view url;
  bool operator==(const NamespaceRule&) const = default;
};

/// Any other at-rule, such as `@page`, `@property` or `@layer a, b;`.
struct OtherAtRule {
  std::string_view keyword;
  /// Source text, since white space may matter in a grammar we do not know.
  std::string_view prelude;
  /// With its braces.
  std::optional<TokenList> block;
  bool operator==(const OtherAtRule&) const = default;
};

/// One rule of a sheet.
struct Rule {
  std::variant<StyleRule, GroupRule, KeyframesRule, FontFaceRule, ImportRule, NamespaceRule,
               OtherAtRule>
      value;

  /// The rule as a `T`, or null when it is of another kind.
  template <class T>
  T* as() {
    return std::get_if<T>(&value);
  }
  template <class T>
  const T* as() const {
    return std::get_if<T>(&value);
  }

  bool operator==(const Rule&) const = default;
};

/// A style rule without selectors is not written: it applies to nothing.
void write(const RuleList& rules, Printer& printer);

}  // namespace zuph::css
