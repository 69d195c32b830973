#include "optimiser/jobs/remove_view_box.hpp"

#include <cmath>

#include "ast/context.hpp"
#include "optimiser/utils/pixel_size.hpp"
#include "parse/text_map.hpp"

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

/// The ids whose `viewBox` another element fits to a size of its own: a `<use>` that has one, or a
/// pattern that takes them as its template.
parse::TextSet ids_sized_elsewhere(ast::Context& context) {
  parse::TextSet ids;
  for (const Element element : context.root().descendants()) {
    const bool sizes = element.is(ElementId::Pattern) ||
                       (element.is(ElementId::Use) && (element.has_attribute(AttrId::WidthUse) ||
                                                       element.has_attribute(AttrId::HeightUse) ||
                                                       may_be_resized(element, context)));
    if (const auto id = sizes ? ast::linked_id(element, context.arena()) : std::nullopt) {
      ids.insert(*id);
    }
  }
  return ids;
}

}  // namespace

JobResult run(const RemoveViewBox&, ast::Context& context) {
  std::optional<parse::TextSet> sized_elsewhere;
  for (const Element element : context.root().descendants()) {
    if (!may_lose_view_box(element)) continue;
    const auto* box = element.get<collections::ViewBox>(AttrId::ViewBox);
    if (box == nullptr || pixel_size(element) != *box || may_be_resized(element, context)) continue;
    if (element.is(ElementId::Svg) && !is_whole(*box)) continue;
    if (const auto id = element.text_of(AttrId::Id)) {
      if (!sized_elsewhere) sized_elsewhere = ids_sized_elsewhere(context);
      if (sized_elsewhere->contains(*id)) continue;
    }
    element.remove_attribute(AttrId::ViewBox);
  }
  return {};
}

}  // namespace zuph::optimiser
