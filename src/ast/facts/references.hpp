#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "ast/document.hpp"

namespace zuph::ast {

/// The percent-decoded id that a URL names in the same document, if it names one.
std::optional<std::string_view> local_id(std::string_view url, parse::Arena& arena);

/// The same for the element's `href` or, without one, its `xlink:href`.
std::optional<std::string_view> linked_id(Element element, parse::Arena& arena);

/// Which ids the document refers to, from anywhere: typed values, sheets and raw text.
class References {
 public:
  explicit References(Document& document);
  ~References();

  /// Whether anything may refer to the id: a typed value, a sheet, a `<use>` or raw text.
  bool is_referenced(std::string_view id) const { return has(id, kAnywhere); }
  /// Whether the element has an id, and that is referenced.
  bool is_referenced(Element element) const;

  /// Whether raw text may name the id, or more than one element holds it. Such a reference cannot
  /// be rewritten, nor such an id told apart, so no job may remove or rename the id.
  bool is_pinned(std::string_view id) const;
  /// Whether an element holds the id.
  bool is_held(std::string_view id) const;
  /// Whether more than one element holds the id. Renderers differ on which of them a link finds:
  /// the first or the last.
  bool is_held_twice(std::string_view id) const;
  /// Whether a `<use>` names the id.
  bool is_use_target(std::string_view id) const { return has(id, kByUse); }

  // What a link makes of its target.

  /// The `<use>` elements that link to the id, in document order.
  std::span<const Element> uses_of(std::string_view id) const;
  /// Whether a `<textPath>`, an `<mpath>` or a child of a `<clipPath>` links to the id. Each of
  /// them takes the outline of one shape and follows no `<use>`, so a group or a `<use>` in the
  /// shape's place gives it nothing to draw.
  bool is_outline_target(std::string_view id) const;
  /// Whether a `<pattern>` takes the id's element as its template, and with it the `viewBox`.
  bool is_pattern_template(std::string_view id) const;

  /// Whether a `<use>` may draw the element or one of its ancestors, so that it may inherit other
  /// values than its place in the tree gives it.
  bool is_reused(Element element) const;

 private:
  using Places = std::uint8_t;
  static constexpr Places kInValue = 1;
  static constexpr Places kInRawText = 2;
  static constexpr Places kInSheet = 4;
  static constexpr Places kByUse = 8;
  static constexpr Places kAnywhere = kInValue | kInRawText | kInSheet | kByUse;

  class Index;

  bool has(std::string_view id, Places places) const;

  std::unique_ptr<Index> index_;
};

}  // namespace zuph::ast
