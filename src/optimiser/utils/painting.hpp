#pragma once

#include <optional>

#include "ast/styles/computed_styles.hpp"

// How a shape may be painted. A value that cannot be told counts as the one that shows the most.
namespace zuph::optimiser {

/// Whether a computed `fill` or `stroke` is certainly `none`.
bool is_no_paint(const ast::ComputedValue& paint);

/// Whether a computed `fill` or `stroke` may be laid out along the shape, as a gradient is.
bool may_be_paint_server(const ast::ComputedValue& paint);

bool may_have_stroke(const ast::ComputedStyles& styles);

/// Whether a stroke would have caps, which draw even a segment without length.
bool may_have_caps(const ast::ComputedStyles& styles);

/// Whether a stroke would be dashed.
bool may_have_dashes(const ast::ComputedStyles& styles);

/// Whether a marker may be drawn at the start, the middle vertices and the end.
struct MarkerPlaces {
  bool start;
  bool mid;
  bool end;
};

MarkerPlaces may_have_marker_at(const ast::ComputedStyles& styles);
bool may_have_markers(const ast::ComputedStyles& styles);

bool may_have_filter(const ast::ComputedStyles& styles);
bool may_have_mask(const ast::ComputedStyles& styles);
bool may_have_clip(const ast::ComputedStyles& styles);

/// Whether CSS may transform the element, by any of the properties that can.
bool may_have_css_transform(const ast::ComputedStyles& styles);

/// The width of a stroke in user units, if that is known.
std::optional<float> stroke_width(const ast::ComputedStyles& styles);

/// How far a stroke may reach from the outline, corners and caps included, if that is known.
std::optional<double> stroke_reach(const ast::ComputedStyles& styles);

/// Whether the miters of a stroke may reach further than a float can tell, or as far as a limit or
/// a width that we do not read allows.
bool may_overflow_miters(const ast::ComputedStyles& styles);

}  // namespace zuph::optimiser
