#pragma once

#include <cstddef>
#include <cstdint>
#include <forward_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ast/element.hpp"
#include "ast/namespace_declaration.hpp"
#include "xml/scope.hpp"

namespace zuph::ast {

/// The namespace bindings at one point of a walk down a tree that is written as text, and the
/// prefix of each name of the start tags there: a tag declares what its names need and the tree
/// does not make, so that each name reads back in the namespace that the tree gives it. The writer
/// writes what it says, and the editor gives the tree what it says (`name_as_written`), so that
/// the two agree.
class TagNamespaces {
 public:
  /// The prefixes that it invents live as long as it does, or as `keep_in` where one is given.
  explicit TagNamespaces(parse::Arena* keep_in = nullptr) : keep_in_(keep_in) {}

  /// A declaration that the names of the element being started need, and the tree does not make.
  struct Added {
    std::string_view prefix;
    std::string_view uri;
    /// 0 for the element's name, 1 + its index for an attribute's.
    std::size_t first_use;
  };

  xml::Scope::Mark mark() const { return scope_.mark(); }
  void restore(xml::Scope::Mark mark) { scope_.restore(mark); }

  /// Binds what the declarations of `element` say, and chooses the prefix of each of its names,
  /// declaring those that need it. Gives the prefix of the element's own name.
  std::string_view start(Element element);

  /// Calls `attribute(attr, prefix)` for each attribute of the element last started that is
  /// written, and `added(declaration)` for each declaration that it needs, in the order of the
  /// tag. The tree's own declarations stand where it has them, and one that repeats the binding in
  /// scope is left out.
  template <class OnAttribute, class OnAdded>
  void for_each_written(Element element, OnAttribute attribute, OnAdded added) const;

  /// Whether the element last started drops a declaration of the tree, needs one more, or writes
  /// an attribute under another prefix than the tree's.
  bool differs_from_tree() const {
    return !added_.empty() || !unwritten_.empty() || renames_attribute_;
  }

 private:
  static constexpr std::size_t kUnused = SIZE_MAX;

  bool bind_declarations(Element element);
  /// The prefix to write an attribute with, declared if need be for its `use`.
  std::string_view attribute_prefix(const Attr& attr, std::size_t use);
  bool is_written(const Attr& declaration) const;
  void note_first_uses();
  std::size_t first_use_of(const Attr& declaration) const;
  std::string_view usable_prefix(const collections::Prefix& prefix);
  void declare_if_needed(std::string_view prefix, const collections::Namespace& ns,
                         std::size_t use);

  std::string_view invent_prefix();

  xml::Scope scope_;
  parse::Arena* keep_in_;
  /// Whether an unprefixed name outside every default namespace is SVG's, as it is where the root
  /// element is written with no prefix and no default namespace. Known from the root element on.
  std::optional<bool> svg_by_default_;
  std::forward_list<std::string> invented_prefixes_;
  std::size_t invented_count_ = 0;
  /// Whether the element being started has declarations of its own.
  bool declares_ = false;
  /// Those of its declarations that are not written: they repeat one in scope, or XML forbids them.
  std::vector<const Attr*> unwritten_;
  /// The prefix that each of its attributes but its declarations is written with, in their order.
  std::vector<std::string_view> prefixes_;
  std::string_view own_prefix_;
  bool renames_attribute_ = false;
  /// The declarations that it needs, by first use.
  std::vector<Added> added_;
  /// Where one is needed, the first use of each prefix of its attributes, by prefix.
  using FirstUse = std::pair<std::string_view, std::size_t>;
  std::vector<FirstUse> first_uses_;
};

// A declaration that is added stands before the first of the tree's whose prefix the element's
// names use later, or not at all. Loaded again, it is one of the tree's, and the next that is
// added after another edit stands where it would have stood beside it: the order is the same
// whether the text was loaded in between or not.
template <class OnAttribute, class OnAdded>
void TagNamespaces::for_each_written(Element element, OnAttribute attribute, OnAdded added) const {
  auto next_added = added_.begin();
  const auto added_before = [&](std::size_t use) {
    for (; next_added != added_.end() && next_added->first_use < use; ++next_added) {
      added(*next_added);
    }
  };
  auto prefix = prefixes_.begin();
  for (const Attr& attr : element.attributes()) {
    if (!declares_ || !NamespaceDeclaration::from(attr)) {
      added_before(kUnused);
      attribute(attr, *prefix++);
    } else if (is_written(attr)) {
      if (next_added != added_.end()) added_before(first_use_of(attr));
      attribute(attr, attr.name.prefix().value());
    }
  }
  added_before(kUnused);
}

/// Gives each element below `top` the names and declarations that the text written of it, read
/// again, would give it: each name under the prefix that it is written with (none in the default
/// namespace), the declarations that the writer adds where a name has left their scope, and none
/// that repeats one in scope. The text written stays the same, and a later edit then writes the
/// same text whether the text was loaded in between or not. `xmlns=""`, which the import holds
/// nowhere, is left to the writer.
void name_as_written(Node& top, parse::Arena& arena);

}  // namespace zuph::ast
