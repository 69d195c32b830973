#include "optimiser/jobs/convert_shape_to_path.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "ast/visitor.hpp"
#include "optimiser/utils/bounding_box.hpp"
#include "optimiser/utils/geometry_attributes.hpp"
#include "optimiser/utils/painting.hpp"
#include "optimiser/utils/placements.hpp"
#include "optimiser/utils/switch_choices.hpp"
#include "path/precision.hpp"

namespace zuph::optimiser {
namespace {

using ast::AttrId;
using ast::Element;
using ast::ElementId;
using path::CommandId;
using path::Path;
using Geometry = std::span<const AttrId>;

// What shapes each element, before and after. The lengths that it is drawn from come first.
constexpr AttrId kRect[] = {AttrId::XGeometry,  AttrId::YGeometry, AttrId::WidthRect,
                            AttrId::HeightRect, AttrId::RX,        AttrId::RY,
                            AttrId::D};
constexpr AttrId kLine[] = {AttrId::X1Line, AttrId::Y1Line, AttrId::X2Line, AttrId::Y2Line,
                            AttrId::D};
constexpr AttrId kPoints[] = {AttrId::Points, AttrId::D};
constexpr AttrId kCircle[] = {AttrId::CXGeometry, AttrId::CYGeometry, AttrId::RGeometry,
                              AttrId::RGeometry, AttrId::D};
constexpr AttrId kEllipse[] = {AttrId::CXGeometry, AttrId::CYGeometry, AttrId::RX, AttrId::RY,
                               AttrId::D};

/// The first four attributes of `geometry` in user units, 0 for one that is absent or empty; none
/// if one holds what we do not read. Browsers draw `x="calc(32)"` and `x="1e1000"`, but read an
/// empty length as 0.
std::optional<std::array<double, 4>> read_lengths(Element element, Geometry geometry) {
  std::array<double, 4> lengths{};
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    const ast::Attr* attr = element.find(geometry[i]);
    if (attr == nullptr || (attr->is_unparsed() && attr->is_empty())) continue;
    const auto length = absolute_length(attr);
    if (!length) return std::nullopt;
    lengths[i] = *length;
  }
  return lengths;
}

Path rect_outline(double x, double y, double width, double height) {
  Path outline;
  outline.reserve(5, 5);
  outline.push_back(CommandId::MoveTo, {x, y});
  outline.push_back(CommandId::HorizontalLineTo, {x + width});
  outline.push_back(CommandId::VerticalLineTo, {y + height});
  outline.push_back(CommandId::HorizontalLineTo, {x});
  outline.push_back(CommandId::ClosePath);
  return outline;
}

Path line_outline(double x1, double y1, double x2, double y2) {
  Path outline;
  outline.reserve(2, 4);
  outline.push_back(CommandId::MoveTo, {x1, y1});
  outline.push_back(CommandId::LineTo, {x2, y2}, true);
  return outline;
}

Path ellipse_outline(path::Point centre, path::Point radii, const path::Precision& precision) {
  // Ends that round to less than a diameter apart would make both halves bulge.
  if (precision.to_units(centre.y + radii.y) - precision.to_units(centre.y - radii.y) <
      2 * precision.to_units(radii.y)) {
    centre.y = precision.round(centre.y);
    radii.y = precision.round(radii.y);
  }
  Path outline;
  outline.push_back(CommandId::MoveTo, {centre.x, centre.y - radii.y});
  outline.push_back(CommandId::ArcTo, {radii.x, radii.y, 0, 1, 0, centre.x, centre.y + radii.y});
  outline.push_back(CommandId::ArcTo, {radii.x, radii.y, 0, 1, 0, centre.x, centre.y - radii.y},
                    true);
  outline.push_back(CommandId::ClosePath);
  return outline;
}

class ShapeConverter : public ast::Visitor {
 public:
  ShapeConverter(const ConvertShapeToPath& options, ast::Context& context)
      : options_(options), context_(context), placements_(context) {}

  void element(Element element, ast::Context& /*context*/) {
    switch (element.id()) {
      case ElementId::Rect: return convert_rect(element);
      case ElementId::Line: return convert_line(element);
      case ElementId::Polyline:
      case ElementId::Polygon: return points_to_path(element);
      case ElementId::Circle: return convert_ellipse(element, kCircle);
      case ElementId::Ellipse: return convert_ellipse(element, kEllipse);
      default: return;
    }
  }

 private:
  void convert_rect(Element rect) {
    if (rect.has_attribute(AttrId::RX) || rect.has_attribute(AttrId::RY)) return;
    const auto lengths = read_lengths(rect, kRect);
    if (!lengths) return;
    const auto [x, y, width, height] = *lengths;
    if (width > 0 && height > 0 && may_convert(rect, kRect) && !markers_reach(rect) &&
        !miters_overflow(rect) && !needs_exact_shading(rect, y, width, height)) {
      replace(rect, kRect, rect_outline(x, y, width, height));
    }
  }

  void convert_line(Element line) {
    const auto lengths = read_lengths(line, kLine);
    if (lengths && may_convert(line, kLine)) {
      replace(line, kLine, std::apply(line_outline, *lengths));
    }
  }

  void points_to_path(Element shape) {
    if (!may_convert(shape, kPoints)) return;
    const auto* points = shape.get<path::Points>(AttrId::Points);
    // Points held as written draw what a renderer reads of them.
    if (points == nullptr && shape.has_attribute(AttrId::Points)) return;
    const std::size_t count = points != nullptr ? points->path.size() : 0;
    if (count < 2) {
      if (!context_.references().is_referenced(shape) && (count == 0 || !shows_a_point(shape))) {
        remove_element(shape);
      }
      return;
    }
    Path outline = points->path;
    outline.rest.reset();
    if (shape.is(ElementId::Polygon)) outline.push_back(CommandId::ClosePath);
    replace(shape, kPoints, std::move(outline));
  }

  void convert_ellipse(Element shape, Geometry geometry) {
    const auto lengths = options_.convert_arcs ? read_lengths(shape, geometry) : std::nullopt;
    if (!lengths) return;
    const auto [cx, cy, rx, ry] = *lengths;
    if (!(rx > 0 && ry > 0) || !may_convert(shape, geometry) || markers_reach(shape) ||
        miters_overflow(shape)) {
      return;
    }
    // The path starts at another point and runs the other way, which would move dashes.
    const auto styles = context_.styles(shape);
    if (!styles || may_have_dashes(*styles) || placements_.reuse(shape).dashes) return;
    replace(shape, geometry, ellipse_outline({cx, cy}, {rx, ry}, precision_for(shape)));
  }

  bool may_convert(Element shape, Geometry geometry) {
    return may_change_shape(shape, ElementId::Path, geometry, context_);
  }

  /// Browsers draw markers on a path, but not on a rectangle or an ellipse.
  bool markers_reach(Element shape) {
    const auto styles = context_.styles(shape);
    return !styles || may_have_markers(*styles) || placements_.reuse(shape).markers;
  }

  /// Browsers bound the stroke of a path by the reach of its miters, and draw nothing of a path
  /// whose bound a float cannot hold, where a rectangle or an ellipse only loses its stroke.
  bool miters_overflow(Element shape) {
    const auto styles = context_.styles(shape);
    return !styles || may_overflow_miters(*styles) || placements_.reuse(shape).miters;
  }

  /// Browsers shade partly covered pixels exactly for a rectangle, but roughly for a path. That
  /// shows in what is thinner than a pixel, between stripes that run across the picture, and
  /// through a filter, which may magnify the least difference in a colour into stripes.
  bool needs_exact_shading(Element rect, double y, double width, double height) {
    if (placements_.is_filtered(rect)) return true;
    constexpr double kStripePixels = 50;
    const double pixel = placements_.thumbnail_pixel(rect);
    if (pixel == 0) return false;
    const bool is_on_grid = y == std::floor(y) && height == std::floor(height);
    if (std::min(width, height) < pixel || (width > kStripePixels * pixel && !is_on_grid)) {
      return true;
    }
    const auto styles = context_.styles(rect);
    return !styles || placements_.has_hairline_stroke(rect, *styles);
  }

  bool shows_a_point(Element shape) {
    const auto styles = context_.styles(shape);
    return !styles || markers_reach(shape) ||
           (shape.is(ElementId::Polygon) &&
            (may_have_caps(*styles) || placements_.reuse(shape).caps));
  }

  bool depends_on_box(Element shape) {
    const auto styles = context_.styles(shape);
    return !styles || is_box_measured(shape, *styles, placements_.reuse(shape), context_);
  }

  path::Precision precision_for(Element shape) {
    return path::Precision(add_digits(options_.float_precision, placements_.extra_digits(shape)));
  }

  void replace(Element shape, Geometry geometry, Path outline) {
    // Rounding may flatten a thin shape, and what is laid out in its box would then vanish.
    const bool was_flat = is_flat(outline);
    path::round_commands(outline, precision_for(shape));
    if (!outline.is_finite() || (!was_flat && is_flat(outline) && depends_on_box(shape))) return;
    shape.remove_attributes_if([&](const ast::Attr& attr) {
      return attr.id() != AttrId::D && std::ranges::find(geometry, attr.id()) != geometry.end();
    });
    shape.set_attribute(AttrId::D, parse::Box<Path>(std::move(outline)));
    shape.rename(ElementId::Path, context_.arena());
  }

  const ConvertShapeToPath& options_;
  ast::Context& context_;
  Placements placements_;
};

}  // namespace

JobResult run(const ConvertShapeToPath& options, ast::Context& context) {
  return ast::visit<JobResult>(ShapeConverter(options, context), context);
}

}  // namespace zuph::optimiser
