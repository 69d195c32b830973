#include "optimiser/jobs/remove_useless_stroke_and_fill.hpp"

#include <algorithm>
#include <array>

#include "ast/visitor.hpp"
#include "collections/element/content_model.hpp"
#include "optimiser/utils/movable_attributes.hpp"
#include "optimiser/utils/switch_choices.hpp"
#include "parse/function_ref.hpp"

namespace zuph::optimiser {
namespace {

using ast::Attr;
using ast::AttrId;
using ast::ComputedStyles;
using ast::ComputedValue;
using ast::Element;
using ast::ElementId;

bool is_none(const ComputedValue& value) {
  const auto* paint = value.get<css::Paint>();
  return paint && paint->is_none();
}

bool is_zero(const ComputedValue& value) {
  if (const auto* alpha = value.get<css::Alpha>()) return alpha->value == 0;
  const auto* length = value.get<css::LengthPercentage>();
  if (!length) return false;
  if (const css::Percentage* percentage = length->percentage()) return percentage->fraction == 0;
  return length->dimension() && length->dimension()->value == 0;
}

bool may_have_marker(const ComputedStyles& styles) {
  constexpr std::array kMarkers = {AttrId::MarkerStart, AttrId::MarkerMid, AttrId::MarkerEnd,
                                   AttrId::Marker};
  return std::ranges::any_of(kMarkers, [&](AttrId id) {
    const ComputedValue value = styles.get(id);
    const auto* marker = value.get<css::Marker>();
    return value && (!marker || marker->url);
  });
}

bool begins_with(const Attr& attr, std::string_view start) {
  return attr.name.local_name().starts_with(start) && attr.name.is_unprefixed();
}

/// Whether a marker may have a size of its own, and so show on a stroke without width.
bool has_unscaled_marker(const ast::Node& root) {
  for (const Element element : root.descendants()) {
    if (element.is(ElementId::Marker) && element.has_attribute(AttrId::MarkerUnits)) return true;
  }
  return false;
}

/// Tells whether the shape is now known to have no stroke.
bool clear_stroke(Element shape, const ComputedStyles& styles,
                  parse::FunctionRef<bool()> may_marker_be_unscaled) {
  const ComputedValue stroke = styles.get(AttrId::Stroke);
  const bool is_unpainted = !stroke || is_none(stroke);
  if (stroke.is_dynamic() || (stroke.origin == ast::StyleOrigin::Inline && !stroke.is_inherited)) {
    return is_unpainted;
  }
  const ComputedValue width = styles.get(AttrId::StrokeWidth);
  const ComputedValue opacity = styles.get(AttrId::StrokeOpacity);
  if (width.is_dynamic() || opacity.is_dynamic()) return is_unpainted;
  if (!is_unpainted && !is_zero(width) && !is_zero(opacity)) return false;

  const ComputedValue inherited = styles.get_inherited(AttrId::Stroke);
  const bool must_hide = inherited && !is_none(inherited);
  const auto is_stroke = [](const Attr& attr) { return begins_with(attr, "stroke"); };
  if (!must_hide && std::ranges::none_of(shape.attributes(), is_stroke)) return true;

  // Markers are scaled by the width, and may paint with `context-stroke`.
  const bool has_marker = may_have_marker(styles);
  if (!is_zero(width) && (styles.get(AttrId::MarkerEnd) || (has_marker && !is_unpainted))) {
    return is_unpainted;
  }
  if (has_marker && !is_unpainted && may_marker_be_unscaled()) return false;
  shape.remove_attributes_if([&](const Attr& attr) {
    return is_stroke(attr) && !(has_marker && attr.id() == AttrId::StrokeWidth);
  });
  if (must_hide) shape.set_attribute(AttrId::Stroke, css::Paint{});
  return true;
}

/// Tells whether the shape is now known to have no fill.
bool clear_fill(Element shape, const ComputedStyles& styles) {
  const ComputedValue fill = styles.get(AttrId::Fill);
  const ComputedValue opacity = styles.get(AttrId::FillOpacity);
  const bool is_unpainted = is_none(fill);
  if (!is_unpainted && !is_zero(opacity)) return false;
  if (fill.is_dynamic() || opacity.is_dynamic() || style_may_set(shape, "fill"))
    return is_unpainted;
  // A marker may paint with `context-fill`, which the opacity does not reach.
  if (!is_unpainted && may_have_marker(styles)) return false;

  shape.remove_attributes_if([](const Attr& attr) { return begins_with(attr, "fill-"); });
  if (!is_unpainted) shape.set_attribute(AttrId::Fill, css::Paint{});
  return true;
}

/// Whether a shape that paints nothing still counts: a filter can flood it, and a `<switch>` would
/// choose its sibling.
bool matters_unpainted(Element shape, const ComputedStyles& styles) {
  const auto parent = shape.parent_element();
  return !shape.only_whitespace_children() || may_have_marker(styles) ||
         styles.get(AttrId::Filter) || !parent || parent->is(ElementId::Switch);
}

struct PaintRemover : ast::Visitor {
  explicit PaintRemover(const RemoveUselessStrokeAndFill& job) : options(job) {}

  void element(Element element, ast::Context& context) {
    // Through a `<use>`, an element with an id and all below it may inherit any paint.
    if (element.has_attribute(AttrId::Id)) {
      context.flags.skip_children = true;
    } else if (in_category(element.id(), collections::ElementCategory::Shape)) {
      if (const auto styles = context.styles(element)) clear(element, *styles, context);
    } else if (options.remove_none && !outermost_effect && has_effect(element, context)) {
      outermost_effect = element;
    }
  }

  void exit_element(Element element, ast::Context& /*context*/) {
    if (outermost_effect == element) outermost_effect.reset();
  }

  void clear(Element shape, const ComputedStyles& styles, ast::Context& context) {
    const auto may_marker_be_unscaled = [&] {
      if (!unscaled_marker) unscaled_marker = has_unscaled_marker(context.root());
      return *unscaled_marker;
    };
    const bool no_stroke = options.stroke && clear_stroke(shape, styles, may_marker_be_unscaled);
    const bool no_fill = options.fill && clear_fill(shape, styles);
    if (options.remove_none && no_stroke && no_fill && !outermost_effect &&
        !matters_unpainted(shape, styles)) {
      remove_element(shape);
    }
  }

  const RemoveUselessStrokeAndFill& options;
  /// Below it, even an unpainted shape is part of the box that the effect is laid over.
  std::optional<Element> outermost_effect;
  /// Looked for when it first matters.
  std::optional<bool> unscaled_marker;
};

}  // namespace

JobResult run(const RemoveUselessStrokeAndFill& options, ast::Context& context) {
  if (context.has_stylesheets() || context.uses_scripts()) return {};
  return ast::visit<JobResult>(PaintRemover(options), context);
}

}  // namespace zuph::optimiser
