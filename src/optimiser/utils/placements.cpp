#include "optimiser/utils/placements.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "optimiser/utils/geometry_attributes.hpp"
#include "optimiser/utils/painting.hpp"

namespace zuph::optimiser {

using ast::AttrId;
using ast::Element;
using ast::ElementId;

namespace {

/// The size in pixels at which a viewport or a bounding box may well be shown.
constexpr float kLikelySize = 400;

/// Up to here, three decimal places keep a point within a twentieth of a pixel.
constexpr float kHarmlessMagnification = 100;

/// The size in pixels of the smallest view that a picture is likely to be given, a thumbnail.
/// In what is thinner than one of its pixels, the way a browser shades the shape shows.
constexpr float kThumbnailSize = 100;

/// Bounds the places that a degenerate `scale(1e30)` or `viewBox` asks for, which would run to
/// dozens and only lengthen the output: no drawing is magnified 10^14 times.
constexpr int kMostExtraDigits = 12;

float scale_of(const collections::SVGTransformList& list) {
  const auto m = list.to_matrix();
  return m ? std::sqrt(std::max(m->a * m->a + m->b * m->b, m->c * m->c + m->d * m->d)) : 1;
}

/// The magnification within an element, given that around it.
float magnify(Element element, float outer) {
  float inner = outer;
  bool fills_box = false;
  const collections::ViewBox* view_box = nullptr;
  for (const ast::Attr& attr : element.attributes()) {
    switch (attr.id()) {
      case AttrId::Transform:
      case AttrId::PatternTransform:
        if (const auto* list = attr.get<collections::SVGTransformList>()) inner *= scale_of(*list);
        break;
      case AttrId::ViewBox: view_box = attr.get<collections::ViewBox>(); break;
      case AttrId::ClipPathUnits:
      case AttrId::MaskContentUnits:
      case AttrId::PatternContentUnits: fills_box = attr.is_keyword("objectBoundingBox"); break;
      default: break;
    }
  }
  if (fills_box) return std::max(inner, kLikelySize * inner / outer);
  if (view_box == nullptr || !(view_box->width > 0 && view_box->height > 0)) return inner;
  const float width = absolute_length(element.find(AttrId::WidthSvg)).value_or(0);
  return std::max(inner * width / view_box->width,
                  kLikelySize / std::max(view_box->width, view_box->height));
}

float extent_of(Element root) {
  if (const auto* box = root.get<collections::ViewBox>(AttrId::ViewBox)) {
    return std::max(box->width, box->height);
  }
  return std::max(absolute_length(root.find(AttrId::WidthSvg)).value_or(0),
                  absolute_length(root.find(AttrId::HeightSvg)).value_or(0));
}

}  // namespace

int Placements::extra_digits(Element element) {
  const Place& place = place_of(element);
  float at_user = place.in_resource ? largest_ : 0;
  if (largest_at_use_ > at_root_ && context_.references().is_reused(element)) {
    at_user = std::max(at_user, largest_at_use_);
  }
  float magnification = place.magnification * std::max(1.0F, at_user / at_root_);
  int digits = 0;
  for (; magnification > kHarmlessMagnification && digits < kMostExtraDigits; ++digits) {
    magnification /= 10;
  }
  return digits;
}

double Placements::thumbnail_pixel(Element element) {
  const float magnification = place_of(element).magnification;
  const double pixel = extent_ / kThumbnailSize * (at_root_ / magnification);
  return std::isfinite(pixel) && pixel > 0 ? pixel : 0;
}

bool Placements::has_hairline_stroke(Element element, const ast::ComputedStyles& styles) {
  if (!may_have_stroke(styles)) return false;
  // A width that we do not read may be one that a browser ignores for what the element inherits.
  const auto width = stroke_width(styles);
  const double pixel = thumbnail_pixel(element);
  return pixel > 0 && (!width || *width < pixel);
}

Reuse Placements::reuse(Element element) {
  const bool in_symbol = place_of(element).in_symbol;
  if (from_uses_.is_reused && context_.references().is_reused(element)) return from_uses_;
  // The symbols of a sprite sheet are drawn by other documents, which often stroke them.
  return {.is_reused = in_symbol, .stroke = in_symbol, .caps = in_symbol};
}

const Placements::Place& Placements::place_of(Element element) {
  if (places_.empty()) survey();
  return places_[element.node().id()];
}

void Placements::survey() {
  places_.resize(context_.document().node_count());
  for (const Element element : context_.root().descendants()) {
    Place place = places_[element.node().parent()->id()];
    place.magnification = magnify(element, place.magnification);
    place.in_resource |=
        element.is(ElementId::ClipPath, ElementId::Mask, ElementId::Pattern, ElementId::Marker);
    place.in_symbol |= element.is(ElementId::Symbol);
    places_[element.node().id()] = place;

    if (!element.parent_element()) {
      at_root_ = place.magnification;
      extent_ = extent_of(element);
    }
    if (!place.in_resource) largest_ = std::max(largest_, place.magnification);
    if (element.is(ElementId::Use)) {
      largest_at_use_ = std::max(largest_at_use_, place.magnification);
      note_use(element);
    }
  }
}

void Placements::note_use(Element use) {
  const auto styles = context_.styles(use);
  from_uses_.is_reused = true;
  from_uses_.stroke |= !styles || may_have_stroke(*styles);
  from_uses_.caps |= !styles || may_have_caps(*styles);
  from_uses_.dashes |= !styles || may_have_dashes(*styles);
  from_uses_.markers |= !styles || may_have_markers(*styles);
  from_uses_.paint_server |= !styles || may_be_paint_server(styles->get(AttrId::Fill));
  from_uses_.miters |= !styles || may_overflow_miters(*styles);
}

bool Placements::is_filtered(Element element) {
  if (filtered_.empty()) survey_filters();
  const std::size_t id = element.node().id();
  if (id >= filtered_.size() || filtered_[id]) return true;
  return (has_filters_ && place_of(element).in_resource) ||
         (has_filtered_uses_ && context_.references().is_reused(element));
}

void Placements::survey_filters() {
  filtered_.resize(context_.document().node_count());
  for (const Element element : context_.root().descendants()) {
    const auto styles = context_.styles(element);
    const bool is_own = !styles || may_have_filter(*styles);
    has_filters_ |= is_own;
    const std::size_t id = element.node().id();
    filtered_[id] = is_own || filtered_[element.node().parent()->id()];
    has_filtered_uses_ |= filtered_[id] && element.is(ElementId::Use);
  }
}

std::int32_t add_digits(std::int32_t digits, int extra) {
  return std::min(digits, std::numeric_limits<std::int32_t>::max() - extra) + extra;
}

}  // namespace zuph::optimiser
