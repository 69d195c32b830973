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
#include "xml/scope.hpp"

namespace zuph::ast {

/// Appends XML to a string, item by item, with no white space of its own. It escapes each text
/// for the place where it stands, and keeps the names that it writes bound to their namespaces.
class XmlWriter {
 public:
  /// What `close_element` needs to finish an element.
  struct OpenElement {
    std::size_t name_at;
    std::size_t name_size;
    xml::Scope::Mark scope;
  };

  /// Attributes are written in the tree's order, which has the declarations first but where
  /// `sortAttrs` is asked otherwise. An element whose namespace is the default one is written with
  /// no prefix, as the import gives it back, so that the text loaded again is written the same.
  explicit XmlWriter(std::string& out) : out_(out) {}

  /// Writes a start tag with its attributes. An element that gets no content ends with `/>`.
  OpenElement start_element(Element element);
  void close_element(const OpenElement& element);

  /// Writes character data. A raw CR reads back as LF.
  void write_text(std::string_view text);
  /// Writes character data that reads back exactly.
  void write_exact_text(std::string_view text);
  void write_style_sheet(const css::StyleSheet& sheet);
  void write_comment(std::string_view text);
  void write_pi(std::string_view target, std::string_view value);

  /// Notes where the value of `attr` begins, if it is written.
  void mark(const Attr* attr) { marked_ = attr; }
  std::optional<std::size_t> marked_at() const { return marked_at_; }

 private:
  /// A declaration that the names of the element being started need, and the tree does not make.
  struct AddedDeclaration {
    std::string_view prefix;
    std::string_view uri;
    /// 0 for the element's name, 1 + its index for an attribute's.
    std::size_t first_use;
  };
  static constexpr std::size_t kUnused = SIZE_MAX;

  void close_start_tag();
  bool bind_declarations(Element element);
  void write_attributes(Element element, bool declares);
  /// The prefix to write an attribute with, declared if need be for its `use`.
  std::string_view attribute_prefix(const Attr& attr, std::size_t use);
  bool is_written(const Attr& declaration) const;
  void note_first_uses();
  std::size_t first_use_of(const Attr& declaration) const;
  void write_added(const AddedDeclaration& added);
  void write_attribute(const Attr& attr, std::string_view prefix);
  std::string_view usable_prefix(const collections::Prefix& prefix);
  void declare_if_needed(std::string_view prefix, const collections::Namespace& ns,
                         std::size_t use);
  void write_name(std::string_view prefix, std::string_view local);
  void escape_value_from(std::size_t start);
  template <class Predicate>
  void escape_from(std::size_t start, Predicate is_special);

  std::string& out_;
  bool in_start_tag_ = false;
  xml::Scope scope_;
  /// Whether an unprefixed name outside every default namespace is SVG's, as it is where the root
  /// element is written with no prefix and no default namespace. Known from the root element on.
  std::optional<bool> svg_by_default_;
  std::forward_list<std::string> invented_prefixes_;
  std::size_t invented_count_ = 0;
  /// The declarations of the element being started that repeat one in scope, and are not written.
  std::vector<const Attr*> repeated_;
  /// The prefixes of its other attributes, and of its name.
  std::vector<std::string_view> prefixes_;
  std::string_view own_prefix_;
  /// The declarations that it needs, by first use.
  std::vector<AddedDeclaration> added_;
  /// Where one is needed, the first use of each prefix of its attributes, by prefix.
  using FirstUse = std::pair<std::string_view, std::size_t>;
  std::vector<FirstUse> first_uses_;
  std::string unescaped_;
  const Attr* marked_ = nullptr;
  std::optional<std::size_t> marked_at_;
};

}  // namespace zuph::ast
