/*
 * Decides whether a shape draws nothing because it has a size of zero, no points or no path
 * segments. is_empty_shape picks the tests by element id, and each test joins its option, the
 * attribute's value and is_settled. Nothing is changed here: the caller acts on the answer.
 */
#include "optimiser/jobs/remove_hidden_elems/empty_shapes.hpp"

#include <optional>

namespace zuph::optimiser {
namespace {

using ast::AttrId;
using ast::ElementId;

struct ShapeTests {
  ast::Element element;
  const ast::ComputedStyles& styles;
  ast::Context& context;

  /// Whether the attribute has the last word: `r`, `width` and `d` are CSS properties too.
  bool is_settled(AttrId id) const {
    const ast::AttrName name(id);
    return !styles.get_property(name.local_name()) &&
           !context.animations().is_animated(element, name);
  }

  // A missing attribute, or a length for which dimension() gives nothing, does not count as zero.
  bool is_zero(std::optional<bool> option, AttrId id) const {
    const auto* length = element.get<css::LengthPercentage>(id);
    return option.value_or(true) && length && length->dimension() &&
           length->dimension()->to_px() == 0.0F && is_settled(id) &&
           !context.sheets().has_keyframes();
  }

  // Only a missing attribute counts: one that is present keeps the shape, whatever its value.
  bool lacks_points(std::optional<bool> option) const {
    return option.value_or(true) && !element.has_attribute(AttrId::Points) &&
           is_settled(AttrId::Points);
  }

  // Two or more commands count as drawing. A lone one, as in `M5 5`, goes on to the marker tests
  // below.
  bool lacks_segments(std::optional<bool> option) const {
    const auto* data = element.get<path::Path>(AttrId::D);
    if (!option.value_or(true) || (data && data->size() > 1)) return false;
    if (!is_settled(AttrId::D) || context.sheets().has_css_out_of_sight()) return false;
    // Data held as written draws what a renderer reads of it.
    if (!data) return !element.has_attribute(AttrId::D);
    // Without a command there is no point to carry a marker, so the markers need no look.
    if (data->empty()) return true;
    // A lone move still has a vertex where a marker can be painted. Markers are inherited, so a
    // `<use>` could bring one that these styles do not show.
    return !styles.get(AttrId::MarkerStart) && !styles.get(AttrId::MarkerEnd) &&
           !styles.get(AttrId::Marker) && !context.references().is_reused(element);
  }
};

}  // namespace

bool is_empty_shape(ast::Element element, const ast::ComputedStyles& styles,
                    const RemoveHiddenElems& options, ast::Context& context) {
  const ShapeTests shape{element, styles, context};
  switch (element.id()) {
    case ElementId::Circle:
      return shape.is_zero(options.circle_r_zero, AttrId::RGeometry) &&
             element.only_whitespace_children();
    // Either radius is enough, each under its own option: `rx="0"` with a positive `ry` stays if
    // only the test for `rx` is switched off.
    case ElementId::Ellipse:
      return shape.is_zero(options.ellipse_rx_zero, AttrId::RX) ||
             shape.is_zero(options.ellipse_ry_zero, AttrId::RY);
    case ElementId::Rect:
      return (shape.is_zero(options.rect_width_zero, AttrId::WidthRect) ||
              shape.is_zero(options.rect_height_zero, AttrId::HeightRect)) &&
             element.only_whitespace_children();
    case ElementId::Pattern:
      return shape.is_zero(options.pattern_width_zero, AttrId::WidthPattern) ||
             shape.is_zero(options.pattern_height_zero, AttrId::HeightPattern);
    case ElementId::Image:
      return shape.is_zero(options.image_width_zero, AttrId::WidthImage) ||
             shape.is_zero(options.image_height_zero, AttrId::HeightImage);
    case ElementId::Path: return shape.lacks_segments(options.path_empty_d);
    case ElementId::Polyline: return shape.lacks_points(options.polyline_empty_points);
    case ElementId::Polygon: return shape.lacks_points(options.polygon_empty_points);
    default: return false;
  }
}

}  // namespace zuph::optimiser
