#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "collections/attribute/attr_name.hpp"
#include "collections/attribute/value.hpp"
#include "collections/content_type/content_type.hpp"
#include "parse/variant_access.hpp"

namespace zuph::collections {

/// An attribute with its typed value.
struct Attr {
  AttrName name;
  Value value;

  Attr(AttrName attr_name, Value&& attr_value) noexcept;

  // Out of line, so that the code for fifty kinds is compiled once.
  Attr(const Attr& other);
  Attr(Attr&& other) noexcept;
  Attr& operator=(const Attr& other);
  Attr& operator=(Attr&& other) noexcept;
  ~Attr();

  /// Reads `text` by the grammar of `name`. It never fails: what the grammar refuses is held as
  /// `Unparsed`. The value borrows from `text`, and from `arena` where escapes were resolved.
  static Attr parse(AttrName name, std::string_view text, parse::Arena& arena);

  /// The presentation attribute that means what `declaration` does, if there is one. A value
  /// without a type comes as a `css::TokenList`, and under an `Unknown` id if no value of that
  /// property has a type, as for `stop-color`.
  static std::optional<Attr> from_property(css::Declaration declaration);

  AttrId id() const { return name.id(); }

  /// The value if it is a `T`, whether or not that kind is boxed; else null.
  template <class T>
  const T* get() const {
    return parse::get_unboxed<T>(value);
  }
  template <class T>
  T* get() {
    return parse::get_unboxed<T>(value);
  }

  bool is_unparsed() const { return std::holds_alternative<Unparsed>(value); }
  bool is_inherit() const { return std::holds_alternative<Inherit>(value); }

  /// Whether the value is the `css::Keyword` spelt `word`.
  bool is_keyword(std::string_view word) const {
    const auto* keyword = get<css::Keyword>();
    return keyword != nullptr && keyword->name == word;
  }

  /// The text of a `Text` or `Unparsed` value; else null.
  const std::string_view* text() const {
    if (const auto* typed = get<Text>()) return &typed->text;
    const auto* unparsed = get<Unparsed>();
    return unparsed != nullptr ? &unparsed->text : nullptr;
  }
  std::string_view* text() { return const_cast<std::string_view*>(std::as_const(*this).text()); }

  /// Whether the value is an empty text, or a collection without items. `none` is not.
  bool is_empty() const;

  /// Writes the value alone, and escapes nothing for XML.
  void write_value(css::Printer& printer) const;

  /// The value in its readable form, which is what selectors and callers' patterns see.
  std::string to_value_string() const;

  /// The same id and exactly the same value; prefixes are not compared. A `css::TokenList` equals
  /// nothing, not even itself: `var(--a)` may differ from one element to the next.
  bool operator==(const Attr& other) const;
};

}  // namespace zuph::collections
