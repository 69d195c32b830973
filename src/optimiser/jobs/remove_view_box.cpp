#include "optimiser/jobs/remove_view_box.hpp"

#include <algorithm>
#include <cmath>

#include "ast/context.hpp"
#include "optimiser/utils/pixel_size.hpp"

namespace zuph::optimiser {
namespace {

using ast::AttrId;
using ast::Element;
using ast::ElementId;

/// Whether a pattern's content is drawn at the same scale without its `viewBox`.
bool is_in_user_space(Element pattern) {
  const ast::Attr* units = pattern.find(AttrId::PatternUnits);
  const ast::Attr* content_units = pattern.find(AttrId::PatternContentUnits);
  // A template would supply its own `viewBox` and content units.
  return units != nullptr && units->is_keyword("userSpaceOnUse") &&
         (content_units == nullptr || content_units->is_keyword("userSpaceOnUse")) &&
         !pattern.has_attribute(AttrId::Href) && !pattern.has_attribute(AttrId::XLinkHref);
}

/// A browser draws the root into whole pixels, into which only a `viewBox` fits a fractional size.
bool is_whole(const collections::ViewBox& size) {
  return size.width == std::trunc(size.width) && size.height == std::trunc(size.height);
}

bool may_lose_view_box(Element element) {
  if (element.is(ElementId::Svg)) return !element.parent_element();
  return element.is(ElementId::Symbol) ||
         (element.is(ElementId::Pattern) && is_in_user_space(element));
}

/// Whether CSS or an animation may give the element another size than its attributes do.
bool may_be_resized(Element element, ast::Context& context) {
  const ast::Animations& animations = context.animations();
  const auto styles = context.styles(element);
  return !styles || styles->get_property("width") || styles->get_property("height") ||
         animations.is_animated(element, AttrId::WidthSvg) ||
         animations.is_animated(element, AttrId::HeightSvg) ||
         animations.is_animated(element, AttrId::ViewBox);
}

/// Whether another element fits the `viewBox` of the id's element to a size of its own: a pattern
/// that takes it as its template, or a `<use>` that has a size.
bool is_sized_elsewhere(std::string_view id, ast::Context& context) {
  const ast::References& references = context.references();
  return references.is_pattern_template(id) ||
         std::ranges::any_of(references.uses_of(id), [&context](Element use) {
           return use.has_attribute(AttrId::WidthUse) || use.has_attribute(AttrId::HeightUse) ||
                  may_be_resized(use, context);
         });
}

}  // namespace

JobResult run(const RemoveViewBox&, ast::Context& context) {
  for (const Element element : context.root().descendants()) {
    if (!may_lose_view_box(element)) continue;
    const auto* box = element.get<collections::ViewBox>(AttrId::ViewBox);
    if (box == nullptr || pixel_size(element) != *box || may_be_resized(element, context)) continue;
    if (element.is(ElementId::Svg) && !is_whole(*box)) continue;
    if (const auto id = element.text_of(AttrId::Id); id && is_sized_elsewhere(*id, context)) {
      continue;
    }
    element.remove_attribute(AttrId::ViewBox);
  }
  return {};
}

}  // namespace zuph::optimiser
