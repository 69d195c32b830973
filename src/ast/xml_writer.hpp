#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "ast/element.hpp"
#include "ast/tag_namespaces.hpp"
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
  void close_start_tag();
  void write_added(const TagNamespaces::Added& added);
  void write_attribute(const Attr& attr, std::string_view prefix);
  void write_name(std::string_view prefix, std::string_view local) {
    if (!prefix.empty()) out_.append(prefix).push_back(':');
    out_ += local;
  }
  void escape_value_from(std::size_t start);
  template <class Predicate>
  void escape_from(std::size_t start, Predicate is_special);

  std::string& out_;
  bool in_start_tag_ = false;
  TagNamespaces namespaces_;
  std::string unescaped_;
  const Attr* marked_ = nullptr;
  std::optional<std::size_t> marked_at_;
};

}  // namespace zuph::ast
