#pragma once

#include <cstdint>
#include <string_view>

#include "ast/element.hpp"

namespace zuph::ast {

class Cascade;

enum class StyleMode : std::uint8_t {
  Static,
  /// The value may not hold: a conditional rule, an animation or CSS out of sight may set another.
  Dynamic,
};

enum class StyleOrigin : std::uint8_t { None, Attribute, Inline, Sheet };

/// What the cascade gives a property. It is absent, a value, or present but unknown (unparsed
/// text, `var()`, a shorthand). It points at the value, so it lasts until the element is edited.
struct ComputedValue {
  /// The winner is one of these, or neither when it cannot be told.
  const Attr* attribute = nullptr;
  const css::Declaration* declaration = nullptr;
  StyleOrigin origin = StyleOrigin::None;
  StyleMode mode = StyleMode::Static;
  bool is_inherited = false;

  /// Whether anything sets the property, or may.
  explicit operator bool() const { return origin != StyleOrigin::None || is_dynamic(); }
  bool is_dynamic() const { return mode == StyleMode::Dynamic; }

  /// The value, if it is static and a `T`.
  template <class T>
  const T* get() const {
    return is_dynamic() ? nullptr : underlying<T>();
  }

  /// The value if it is a `T`, static or not.
  template <class T>
  const T* underlying() const {
    if constexpr (kInDeclarations<T>) {
      if (declaration) return declaration->get<T>();
    }
    return attribute ? attribute->get<T>() : nullptr;
  }

  /// Whether the value is statically this keyword, or the `inherit` of an attribute.
  bool is_keyword(std::string_view word) const;
  bool is_inherit() const { return !is_dynamic() && attribute && attribute->is_inherit(); }
  /// Whether the value is statically that of `attr`.
  bool equals(const Attr& attr) const;

 private:
  template <class T, class Variant>
  struct Holds;
  template <class T, class... Kinds>
  struct Holds<T, std::variant<Kinds...>> {
    static constexpr bool value =
        ((std::is_same_v<T, Kinds> || std::is_same_v<parse::Box<T>, Kinds>) || ...);
  };
  template <class T>
  static constexpr bool kInDeclarations = Holds<T, css::PropertyValue>::value;
};

/// The styles of one element, in the order of the CSS cascade. The element's own values are read
/// when they are asked for; an ancestor's as they were when a descendant first asked.
class ComputedStyles {
 public:
  ComputedStyles(Cascade& cascade, Element element) : cascade_(&cascade), element_(element) {}

  /// The value of a presentation attribute: the element's own, or else the one it inherits.
  ComputedValue get(AttrId id) const;
  /// What the element itself is given, by its attribute, its `style` or a sheet.
  ComputedValue get_own(AttrId id) const;
  /// What its ancestors pass down; absent for a property that is not inherited.
  ComputedValue get_inherited(AttrId id) const;

  /// What CSS alone gives any property on the element itself, such as `transform-box`, `d` or a
  /// `transform` that is not the attribute. `name` is in lower case.
  ComputedValue get_property(std::string_view name) const;

 private:
  Cascade* cascade_;
  Element element_;
};

}  // namespace zuph::ast
