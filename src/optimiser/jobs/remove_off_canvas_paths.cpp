/*
 * Removes paths whose outline, widened by the stroke, stays clear of the rectangle that the root
 * `<svg>` shows. run() works out that rectangle first and does nothing without one. The visitor
 * then leaves alone each subtree that may be drawn away from its own coordinates, so the paths
 * that remain can be compared with the canvas directly.
 */
#include "optimiser/jobs/remove_off_canvas_paths.hpp"

#include <algorithm>

#include "ast/visitor.hpp"
#include "optimiser/utils/geometry_attributes.hpp"
#include "optimiser/utils/painting.hpp"
#include "optimiser/utils/pixel_size.hpp"
#include "optimiser/utils/switch_choices.hpp"
#include "path/overlap_index.hpp"

namespace zuph::optimiser {
namespace {

using ast::AttrId;
using ast::Element;
using ast::ElementId;
using path::BoundingBox;
using path::Point;

/// Whether the size is set in a form that leaves the viewport's proportions unknown to us, as
/// `calc(200)` or `20em`, though a browser may know them.
bool is_unknown_size(const ast::Attr* size) {
  if (size == nullptr) return false;
  const auto* length = size->get<css::LengthPercentage>();
  // A missing size and a percentage do not count as unknown, but a value that is not held as a
  // length does.
  return length == nullptr || (!length->percentage() && !absolute_length(size));
}

/// The rectangle that the root shows.
std::optional<BoundingBox> canvas_of(Element root) {
  if (is_unknown_size(root.find(AttrId::WidthSvg)) ||
      is_unknown_size(root.find(AttrId::HeightSvg))) {
    return std::nullopt;
  }
  const auto viewport = pixel_size(root);
  const auto* view = root.get<collections::ViewBox>(AttrId::ViewBox);
  // `view` now points into `viewport`, which therefore has to live as long as it does.
  if (view == nullptr && viewport) view = &*viewport;
  if (view == nullptr || !(view->width > 0 && view->height > 0)) return std::nullopt;

  const Point corner{view->min_x, view->min_y};
  const Point size{view->width, view->height};
  // A viewport of other proportions shows more than the `viewBox`, on one side or both.
  Point slack;
  if (viewport && viewport->width > 0 && viewport->height > 0) {
    const Point shown{viewport->width, viewport->height};
    // A `viewBox` of 100 by 100 in a viewport of 200 by 100 gives ratios of 0.5 and 1. The larger
    // one yields 200 by 100, so the slack is 100 by 0 and the canvas runs from -100 to 200 in x.
    // The slack goes on both sides in full, which covers any alignment.
    slack = std::max(size.x / shown.x, size.y / shown.y) * shown - size;
  }
  return BoundingBox{corner - slack, corner + size + slack};
}

class OffCanvasRemover : public ast::Visitor {
 public:
  explicit OffCanvasRemover(const BoundingBox& canvas) : canvas_(canvas) {
    const auto [min, max] = canvas;
    path::Subpath& edges = segments_.add_subpath(min);
    for (const Point corner : {Point{max.x, min.y}, max, Point{min.x, max.y}}) {
      segments_.append(edges, path::Line{corner});
    }
    canvas_outline_.add(segments_);
  }

  void element(Element element, ast::Context& context) {
    const auto styles = context.styles(element);
    // Without styles nothing can be ruled out, so the subtree is left as if it were drawn
    // elsewhere.
    if (!styles || may_be_drawn_elsewhere(element, *styles, context)) {
      context.flags.skip_children = true;
      return;
    }
    const auto* data = element.is(ElementId::Path) ? element.get<path::Path>(AttrId::D) : nullptr;
    if (data != nullptr && !moves_onto_canvas(*data) && !may_reach_canvas(*data, *styles)) {
      remove_element(element);
    }
  }

 private:
  /// Whether the element's content may show, or have an effect, away from its own coordinates.
  static bool may_be_drawn_elsewhere(Element element, const ast::ComputedStyles& styles,
                                     ast::Context& context) {
    // The root is exempt from the test for a nested `<svg>`, or the visit would end where it
    // starts.
    const bool is_root = !element.parent_element();
    // A group's clip or mask may be laid out in a box that a path off the canvas widens.
    if (!element.is(ElementId::Path) && (may_have_clip(styles) || may_have_mask(styles))) {
      return true;
    }
    return element.is(ElementId::Defs, ElementId::Symbol, ElementId::Marker, ElementId::Pattern,
                      ElementId::ClipPath, ElementId::Mask, ElementId::Font, ElementId::Switch) ||
           (element.is(ElementId::Svg) && !is_root) || element.has_attribute(AttrId::Transform) ||
           may_have_css_transform(styles) || may_have_filter(styles) ||
           context.animations().is_animated(element) || context.references().is_referenced(element);
  }

  bool moves_onto_canvas(const path::Path& data) const {
    for (const path::Command command : data) {
      // Each subpath's MoveTo is tested, not just the first, and the borders belong to the canvas:
      // on one from 0 to 100, a move to `100 0` is on it.
      if (command.id != path::CommandId::MoveTo) continue;
      const Point to{command.args[0], command.args[1]};
      if (to.x >= canvas_.min.x && to.x <= canvas_.max.x && to.y >= canvas_.min.y &&
          to.y <= canvas_.max.y) {
        return true;
      }
    }
    return false;
  }

  bool may_reach_canvas(const path::Path& data, const ast::ComputedStyles& styles) {
    // An empty margin means that the reach of the stroke is unknown, and the path stays. A path
    // without a stroke has a margin of 0.0, which is a value and goes on to the overlap test.
    const auto margin = may_have_stroke(styles) ? stroke_reach(styles) : 0.0;
    // Markers paint beyond the outline, and a CSS `d` replaces the data that would be measured.
    if (!margin || may_have_markers(styles) || styles.get_property("d")) return true;
    path::commands_to_segments(data, segments_);
    return canvas_outline_.overlaps(segments_, *margin);
  }

  BoundingBox canvas_;
  path::OverlapIndex canvas_outline_;
  path::SegmentPath segments_;
};

}  // namespace

JobResult run(const RemoveOffCanvasPaths& /*options*/, ast::Context& context) {
  const auto root = context.document().root_element();
  const auto canvas = root && root->is(ElementId::Svg) ? canvas_of(*root) : std::nullopt;
  // Where sheets test siblings, taking a path out could change which of the remaining elements a
  // selector matches.
  if (!canvas || context.sheets().tests_siblings()) return {};
  return ast::visit<JobResult>(OffCanvasRemover(*canvas), context);
}

}  // namespace zuph::optimiser
