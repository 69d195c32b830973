/*
 * Tells whether an element's bounding box matters to the picture, and whether the box of its path
 * is flat. Both answers lean to caution: what cannot be computed counts as dependent on the box.
 */
#include "optimiser/utils/bounding_box.hpp"

#include <variant>

#include "optimiser/utils/painting.hpp"

namespace zuph::optimiser {
namespace {

/// Whether a clip, a mask, a filter or a transform may be laid out in the element's bounding box.
bool has_boxed_effect(ast::Element element, ast::Context& context) {
  const auto styles = context.styles(element);
  // Without computed styles no effect can be ruled out.
  return !styles || may_have_clip(*styles) || may_have_mask(*styles) || may_have_filter(*styles) ||
         styles->get_property("transform-box");
}

}  // namespace

path::BoundingBox drawn_box(const path::SegmentPath& path) {
  path::BoundingBox box;
  for (const path::Subpath& subpath : path.subpaths) {
    if (subpath.size == 0 && !subpath.closed) continue;
    box.include(subpath.start);
    for (const path::Segment& segment : path.segments(subpath)) {
      if (const auto* cubic = std::get_if<path::Cubic>(&segment)) {
        box.include(cubic->control1);
        box.include(cubic->control2);
      } else if (const auto* arc = std::get_if<path::Arc>(&segment)) {
        // A half circle from (0, 0) to (10, 0) has both ends at y = 0, and only its middle shows
        // that it has a height.
        box.include(arc->point_at(arc->start_angle + arc->sweep / 2));
      }
      box.include(path::end_of(segment));
    }
  }
  return box;
}

bool is_flat(const path::Path& data) {
  path::SegmentPath segments;
  path::commands_to_segments(data, segments);
  return is_flat(drawn_box(segments));
}

bool is_box_measured(ast::Element element, const ast::ComputedStyles& styles, const Reuse& reuse,
                     ast::Context& context) {
  if (reuse.paint_server || may_be_paint_server(styles.get(ast::AttrId::Fill)) ||
      may_be_paint_server(styles.get(ast::AttrId::Stroke))) {
    return true;
  }
  // An effect on a group is laid out in a box that its descendants help to span, so the ancestors
  // count too.
  for (const ast::Element ancestor : element.ancestors()) {
    if (has_boxed_effect(ancestor, context)) return true;
  }
  return has_boxed_effect(element, context);
}

}  // namespace zuph::optimiser
