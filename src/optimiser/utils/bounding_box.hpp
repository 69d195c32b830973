#pragma once

#include "ast/context.hpp"
#include "optimiser/utils/placements.hpp"
#include "path/segment_path.hpp"

// A paint server, clip, mask or filter in the units of the bounding box is laid out in the box of
// the element that it applies to, and shows nothing where that box has no width or no height.
namespace zuph::optimiser {

/// The box of the points that shape what the path draws: the ends and the controls of its segments,
/// and the middle of each arc. It has no width or no height exactly when the outline has none. A
/// lone move draws nothing and is left out.
path::BoundingBox drawn_box(const path::SegmentPath& path);

/// Whether the box has no width or no height, as that of a level line or of a dot.
inline bool is_flat(const path::BoundingBox& box) {
  return box.min.x == box.max.x || box.min.y == box.max.y;
}

/// Whether the box of what the path data draws has no width or no height.
bool is_flat(const path::Path& data);

/// Whether the picture may depend on the bounding box of the element.
bool is_box_measured(ast::Element element, const ast::ComputedStyles& styles, const Reuse& reuse,
                     ast::Context& context);

}  // namespace zuph::optimiser
