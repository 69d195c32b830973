/*
 * Tells from computed styles what a shape may show and how far its stroke may reach. A value can
 * be absent, which stands for the property's initial value, or present without the expected type,
 * which means unknown and leans to the answer that shows more. corner_reach and stroke_width give
 * the numbers that stroke_reach and may_overflow_miters multiply, with nullopt for unknown.
 * Filter, mask and clip are read with `get_own`, so those of an ancestor must be asked for on that
 * ancestor.
 */
#include "optimiser/utils/painting.hpp"

#include <algorithm>
#include <limits>
#include <numbers>

namespace zuph::optimiser {

using ast::ComputedStyles;
using ast::ComputedValue;
using collections::AttrId;

namespace {

template <class Value>
bool is_absent_or_none(const ComputedValue& computed) {
  const auto* value = computed.get<Value>();
  return !computed || (value != nullptr && value->is_none());
}

bool is_no_marker(const ComputedValue& computed) {
  const auto* marker = computed.get<css::Marker>();
  return marker != nullptr && !marker->url;
}

bool may_have_marker(const ComputedStyles& styles, AttrId place, const ComputedValue& shorthand) {
  if (shorthand && !is_no_marker(shorthand)) return true;
  const ComputedValue own = styles.get(place);
  // Editors write `marker:none` on every shape.
  const bool is_from_shorthand =
      !own.is_dynamic() && !own.attribute && !own.declaration && shorthand.declaration;
  // By now the shorthand is absent or `none`. A value with no attribute or declaration of its own,
  // beside a shorthand that was declared, is taken to come from that shorthand and so to draw
  // nothing.
  return own && !is_from_shorthand && !is_no_marker(own);
}

/// How far a stroke's corners and caps reach in half widths, if that is known.
std::optional<double> corner_reach(const ComputedStyles& styles) {
  // The corner of a square cap lies one half width along the line and one across it, hence the
  // root of 2.
  constexpr double kSquareCap = std::numbers::sqrt2;
  const ComputedValue join = styles.get(AttrId::StrokeLinejoin);
  if (join.is_keyword("round") || join.is_keyword("bevel")) return kSquareCap;
  const ComputedValue computed = styles.get(AttrId::StrokeMiterlimit);
  const auto* limit = computed.get<css::Number>();
  if (computed && (limit == nullptr || limit->value < 1)) return std::nullopt;
  // The tip of a miter lies at most the limit times half the width from its vertex, so the limit
  // already counts in half widths; 4 is its initial value. A limit of 1 still gives the reach of
  // the caps.
  return std::max<double>(kSquareCap, limit != nullptr ? limit->value : 4);
}

}  // namespace

// An absent `fill` is painted black, so absence must not count as `none` here.
bool is_no_paint(const ComputedValue& paint) {
  return paint && is_absent_or_none<css::Paint>(paint);
}

bool may_be_paint_server(const ComputedValue& paint) {
  const auto* value = paint.get<css::Paint>();
  return paint && (value == nullptr || !(value->is_none() || value->color() != nullptr));
}

bool may_have_stroke(const ComputedStyles& styles) {
  return !is_absent_or_none<css::Paint>(styles.get(AttrId::Stroke));
}

bool may_have_caps(const ComputedStyles& styles) {
  const ComputedValue cap = styles.get(AttrId::StrokeLinecap);
  return cap && !cap.is_keyword("butt");
}

bool may_have_dashes(const ComputedStyles& styles) {
  const ComputedValue computed = styles.get(AttrId::StrokeDasharray);
  const auto* array = computed.get<css::DashArray>();
  return computed && (array == nullptr || !array->dashes.empty());
}

MarkerPlaces may_have_marker_at(const ComputedStyles& styles) {
  const ComputedValue shorthand = styles.get(AttrId::Marker);
  return {.start = may_have_marker(styles, AttrId::MarkerStart, shorthand),
          .mid = may_have_marker(styles, AttrId::MarkerMid, shorthand),
          .end = may_have_marker(styles, AttrId::MarkerEnd, shorthand)};
}

bool may_have_markers(const ComputedStyles& styles) {
  const ComputedValue shorthand = styles.get(AttrId::Marker);
  return may_have_marker(styles, AttrId::MarkerStart, shorthand) ||
         may_have_marker(styles, AttrId::MarkerMid, shorthand) ||
         may_have_marker(styles, AttrId::MarkerEnd, shorthand);
}

bool may_have_filter(const ComputedStyles& styles) {
  return !is_absent_or_none<css::FilterList>(styles.get_own(AttrId::Filter));
}

bool may_have_mask(const ComputedStyles& styles) {
  // Presence is enough: even `mask="none"` gives true.
  return styles.get_own(AttrId::Mask) || styles.get_property("mask-image");
}

bool may_have_clip(const ComputedStyles& styles) {
  return !is_absent_or_none<css::ClipPath>(styles.get_own(AttrId::ClipPath));
}

bool may_have_css_transform(const ComputedStyles& styles) {
  constexpr std::string_view kProperties[] = {"transform", "translate", "rotate", "scale",
                                              "offset-path"};
  return std::ranges::any_of(kProperties, [&](std::string_view name) {
    return static_cast<bool>(styles.get_property(name));
  });
}

std::optional<float> stroke_width(const ComputedStyles& styles) {
  const ComputedValue computed = styles.get(AttrId::StrokeWidth);
  if (!computed) return 1;
  const auto* length = computed.get<css::LengthPercentage>();
  return length && length->dimension() ? length->dimension()->to_px() : std::nullopt;
}

std::optional<double> stroke_reach(const ComputedStyles& styles) {
  const ComputedValue effect = styles.get_own(AttrId::VectorEffect);
  // With `non-scaling-stroke` the width is not in the element's user units, so the reach is
  // unknown.
  if (effect && !effect.is_keyword("none")) return std::nullopt;

  const auto width = stroke_width(styles);
  const auto corner = corner_reach(styles);
  if (!width || *width < 0 || !corner) return std::nullopt;
  // The corner is in half widths: a miter limit of 4 and a width of 3 reach 6 units.
  return *corner * *width / 2;
}

bool may_overflow_miters(const ComputedStyles& styles) {
  if (!may_have_stroke(styles)) return false;
  const auto corner = corner_reach(styles);
  const auto width = stroke_width(styles);
  // The product is a double, so a limit of 1e38 and a width of 10 give 5e38, which can still be
  // compared with the largest float, about 3.4e38.
  return !corner || !width || *corner * *width / 2 >= std::numeric_limits<float>::max();
}

}  // namespace zuph::optimiser
