/*
 * Judges whether a value would still mean the same on another element, and whether something
 * besides an attribute may set a property. The tests of a single value are templates that read
 * attributes and `style` declarations alike through `get`, and any_value runs such a test over a
 * whole element. Questions about where a value comes from also ask the sheets, animations or
 * computed styles of the context. A `style` that did not parse counts as one that may hold what is
 * asked about, except in reads_parent, which searches its text. Only prepend_transform changes an
 * element.
 */
#include "optimiser/utils/movable_attributes.hpp"

#include <algorithm>
#include <optional>

#include "ast/facts/inherits_from_parent.hpp"
#include "collections/element/content_model.hpp"
#include "css/property_overlap.hpp"
#include "css/token_list.hpp"

namespace zuph::optimiser {
namespace {

using ast::Attr;
using ast::AttrId;
using ast::Element;
using ast::ElementId;
using collections::SVGTransformList;

constexpr std::string_view kInherit = "inherit";

// Tests that there is a pixel value, not that it differs from zero, so `0px` is absolute and `1em`
// is not.
bool is_absolute(const css::LengthValue* length) { return length && length->to_px(); }

template <class Holder>
bool holds_contents(const Holder& holder) {
  const auto* display = holder.template get<css::Display>();
  const auto* keyword = display ? std::get_if<css::DisplayKeyword>(&display->value) : nullptr;
  return keyword && *keyword == css::DisplayKeyword::Contents;
}

/// A percentage of the viewport is inherited as such, so it is the same on every element.
bool depends_on_font(const css::LengthPercentage& length) {
  // `50%` gives false and `2em` true. A value that is neither a percentage nor a single dimension
  // also gives true.
  return !length.percentage() && !is_absolute(length.dimension());
}

bool depends_on_font(const css::FontSize& size) {
  if (const auto* keyword = std::get_if<css::FontSizeKeyword>(&size.value)) {
    // Relies on the enum listing the relative keywords from `Smaller` on, so an absolute size must
    // be declared before it.
    return *keyword >= css::FontSizeKeyword::Smaller;
  }
  // A percentage is one of the parent's font size, so here `120%`, which has no dimension, counts
  // as relative.
  return !is_absolute(std::get<css::LengthPercentage>(size.value).dimension());
}

bool depends_on_font(const css::FontWeight& weight) {
  const auto* keyword = std::get_if<css::FontWeightKeyword>(&weight.value);
  // Relies on the order of its enum as well; a numeric weight such as 700 holds no keyword and
  // gives false.
  return keyword && *keyword >= css::FontWeightKeyword::Bolder;
}

/// `no-change` and `reset-size` name the parent's baseline. Browsers take neither, and so keep the
/// parent's baseline as well.
bool names_parent_baseline(const css::Keyword& keyword) {
  return keyword.name == "no-change" || keyword.name == "reset-size";
}

template <class Holder>
bool holds_relative(const Holder& holder, bool is_color) {
  if (const auto* keyword = holder.template get<css::Keyword>()) {
    return names_parent_baseline(*keyword);
  }
  if (const auto* length = holder.template get<css::LengthPercentage>()) {
    return depends_on_font(*length);
  }
  if (const auto* size = holder.template get<css::FontSize>()) return depends_on_font(*size);
  if (const auto* weight = holder.template get<css::FontWeight>()) return depends_on_font(*weight);
  if (const auto* font = holder.template get<css::Font>()) {
    return depends_on_font(font->size) || depends_on_font(font->weight);
  }
  if (const auto* spacing = holder.template get<css::Spacing>()) {
    // A percentage has no dimension and so is relative; spacing without a length is not.
    return spacing->length && !is_absolute(spacing->length->dimension());
  }
  if (const auto* array = holder.template get<css::DashArray>()) {
    return std::ranges::any_of(array->dashes, [](auto& dash) { return depends_on_font(dash); });
  }
  const auto* color = holder.template get<css::Color>();
  // On `color` itself, `currentColor` means the inherited colour. On other properties it means the
  // element's own `color`, which names_current_color looks for.
  return is_color && color && color->is_current_color();
}

/// Whether anything other than the attribute may give the property a value.
bool is_set_elsewhere(Element element, const ast::AttrName& name, ast::Context& context) {
  return style_may_set(element, name.local_name()) ||
         context.sheets().may_set(element, name.local_name()) ||
         context.animations().is_animated(element, name);
}

bool may_have(Element element, AttrId id, ast::Context& context) {
  return element.has_attribute(id) || is_set_elsewhere(element, id, context);
}

// Calls itself on both branches, so the second colour of `light-dark(red, currentColor)` is found,
// at whatever depth.
bool is_current(const css::Color& color) {
  if (color.is_current_color()) return true;
  const auto* both = std::get_if<parse::Box<css::LightDark>>(&color.value);
  return both && (is_current((*both)->light) || is_current((*both)->dark));
}

template <class Holder>
bool holds_current_color(const Holder& holder) {
  if (const auto* color = holder.template get<css::Color>()) return is_current(*color);
  const auto* paint = holder.template get<css::Paint>();
  if (!paint) return false;
  if (const auto* color = paint->color()) return is_current(*color);
  // The fallback in `url(#a) currentColor` counts too, since it is painted when the reference
  // fails.
  const auto* server = std::get_if<parse::Box<css::UrlWithFallback>>(&paint->value);
  return server && (*server)->fallback && is_current(*(*server)->fallback);
}

/// Whether an attribute of the element, or a declaration in its `style`, passes the test, which
/// takes either. A `style` that did not parse may hold anything.
template <class Test>
bool any_value(Element element, Test test) {
  const auto declared = [&test](const css::Declaration& item) { return test(item); };
  return std::ranges::any_of(element.attributes(), [&](const Attr& attr) {
    if (attr.id() != AttrId::Style) return test(attr);
    const auto* block = attr.get<css::DeclarationBlock>();
    return !block || std::ranges::any_of(block->normal, declared) ||
           std::ranges::any_of(block->important, declared);
  });
}

}  // namespace

bool style_may_set(Element element, std::string_view property) {
  const Attr* style = element.find(AttrId::Style);
  if (!style) return false;
  const auto* block = style->get<css::DeclarationBlock>();
  return !block || css::may_set(*block, property);
}

bool may_be_relative(const Attr& attr) {
  if (attr.is_unparsed()) return in_group(attr.id(), collections::AttributeGroup::Presentation);
  return holds_relative(attr, attr.id() == AttrId::Color);
}

bool may_be_relative(const css::Declaration& declaration) {
  return declaration.tokens() ||
         holds_relative(declaration, declaration.id == css::PropertyId::Color);
}

bool may_hold_relative_value(Element element) {
  return any_value(element, [](const auto& value) { return may_be_relative(value); });
}

bool names_current_color(const Attr& attr) { return holds_current_color(attr); }

bool names_current_color(const css::Declaration& declaration) {
  return holds_current_color(declaration);
}

bool uses_current_color(Element element) {
  return any_value(element, [](const auto& value) { return names_current_color(value); });
}

// Walks from `inner` up to `outer`, whose own `color` is not tested because it is the starting
// point. The same element twice gives true; if the parents run out first, `outer` is no ancestor
// and the answer is false.
bool keeps_current_color(Element outer, Element inner, ast::Context& context) {
  for (std::optional<Element> element = inner; element != outer;
       element = element->parent_element()) {
    if (!element || may_have(*element, AttrId::Color, context)) return false;
  }
  return true;
}

// Climbs to the ancestor that gives the property its value and checks each link on the way for a
// `color`. With `color="red" stroke="currentColor"` on an outer group, a path in a plain inner
// group gives true; `color="blue"` on the inner group gives false at the second step.
bool inherits_same_current_color(Element element, AttrId id, ast::Context& context) {
  for (std::optional<Element> parent = element.parent_element(); parent;
       parent = parent->parent_element()) {
    if (!keeps_current_color(*parent, element, context)) return false;
    const auto styles = context.styles(*parent);
    if (!styles) return false;
    // An own `inherit` is not a source, so the climb goes on. If no ancestor sets the property,
    // the loop ends and the answer is true.
    if (const ast::ComputedValue own = styles->get_own(id); own && !own.is_inherit()) return true;
    element = *parent;
  }
  return true;
}

bool reads_parent(Element element, std::string_view property, ast::Context& context) {
  const auto reads = [property](const Attr& attr) {
    if (attr.id() != AttrId::Style) return ast::inherits_from_parent(attr, property);
    if (const auto* block = attr.get<css::DeclarationBlock>()) {
      return ast::inherits_from_parent(*block, property);
    }
    // Browsers still read the declarations that they take in a `style` that did not parse.
    const std::string_view* text = attr.text();
    // The text is not split by property, so an `inherit` anywhere in it counts for whichever
    // property is asked.
    return !text || css::holds_ident(*text, kInherit);
  };
  return std::ranges::any_of(element.attributes(), reads) ||
         context.sheets().may_inherit(element, property);
}

bool is_read_by_children(Element element, std::string_view property, ast::Context& context) {
  for (const Element child : element.child_elements()) {
    if (reads_parent(child, property, context)) return true;
  }
  return false;
}

bool sets_display_contents(const Attr& attr) { return holds_contents(attr); }

bool sets_display_contents(const css::Declaration& declaration) {
  return holds_contents(declaration);
}

bool transforms_like_group(Element element) {
  return in_category(element.id(), collections::ElementCategory::Shape) ||
         element.is(ElementId::G, ElementId::Text, ElementId::Use, ElementId::Image, ElementId::A,
                    ElementId::Switch, ElementId::ForeignObject);
}

bool has_plain_transform(Element element, ast::Context& context) {
  const Attr* transform = element.find(AttrId::Transform);
  // An absent `transform` passes, but one without a typed list must not: prepend_transform would
  // replace it by `outer` alone.
  if (transform && !transform->get<SVGTransformList>()) return false;
  // `transform-box: fill-box` moves the origin too, to the corner of the element's box.
  return !is_set_elsewhere(element, AttrId::Transform, context) &&
         !may_have(element, AttrId::TransformOrigin, context) &&
         !style_may_set(element, "transform-box") &&
         !context.sheets().may_set(element, "transform-box");
}

// The mere presence of an attribute counts, so `filter="none"` gives true.
bool has_effect(Element element, ast::Context& context) {
  return may_have(element, AttrId::ClipPath, context) || may_have(element, AttrId::Mask, context) ||
         may_have(element, AttrId::Filter, context);
}

// The leftmost item of a list acts last, so `outer` goes in front. `translate(10)` before an own
// `scale(2)` takes x = 3 to 6 and then to 16; behind it, the result would be 26.
void prepend_transform(Element element, const SVGTransformList& outer) {
  if (auto* own = element.get<SVGTransformList>(AttrId::Transform)) {
    own->items.insert(own->items.begin(), outer.items.begin(), outer.items.end());
  } else {
    element.set_attribute(AttrId::Transform, outer);
  }
}

}  // namespace zuph::optimiser
