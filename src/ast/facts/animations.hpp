#pragma once

#include <memory>
#include <string_view>

#include "ast/document.hpp"

namespace zuph::ast {

/// Whether the element is a `<set>` or one of the `<animate…>` elements.
inline bool is_animation(Element element) {
  return element.is(ElementId::Animate, ElementId::AnimateColor, ElementId::AnimateMotion,
                    ElementId::AnimateTransform, ElementId::Set);
}

/// The local name of the attribute that an animation changes; `transform` for `<animateMotion>`.
std::string_view animated_name(Element animation);

/// Which attributes SMIL animations change, as children of their target or through `href`.
/// Attributes are told by their local names.
class Animations {
 public:
  explicit Animations(Document& document);
  ~Animations();

  bool any() const { return targets_ != nullptr; }

  /// Whether the attribute is animated on any element at all.
  bool animates(const AttrName& attribute) const;

  /// Whether any attribute of the element is animated.
  bool is_animated(Element element) const;
  bool is_animated(Element element, const AttrName& attribute) const;

 private:
  struct Targets;

  std::unique_ptr<Targets> targets_;
};

}  // namespace zuph::ast
