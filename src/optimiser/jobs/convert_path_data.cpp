#include "optimiser/jobs/convert_path_data.hpp"

#include <algorithm>
#include <cmath>

#include "ast/visitor.hpp"
#include "optimiser/utils/bounding_box.hpp"
#include "optimiser/utils/painting.hpp"
#include "optimiser/utils/placements.hpp"
#include "path/arc_fitting.hpp"
#include "path/joining.hpp"
#include "path/simplify.hpp"

namespace zuph::optimiser {
namespace {

using ast::AttrId;

/// What is drawn along a path, and so would show a rewrite that its fill hides.
struct StyleInfo {
  bool has_stroke;
  bool stroke_has_caps;
  /// Whether a stroke's two ends look like the join that closing would make of them.
  bool close_allowed;
  MarkerPlaces markers;

  StyleInfo(const ast::ComputedStyles& styles, const Reuse& reuse)
      : has_stroke(reuse.stroke || may_have_stroke(styles)),
        stroke_has_caps(has_stroke && (reuse.caps || may_have_caps(styles))),
        close_allowed(!has_stroke || (stroke_has_caps && !reuse.is_reused &&
                                      styles.get(AttrId::StrokeLinecap).is_keyword("round") &&
                                      styles.get(AttrId::StrokeLinejoin).is_keyword("round"))),
        markers(reuse.markers ? MarkerPlaces{true, true, true} : may_have_marker_at(styles)) {}

  bool has_markers() const { return markers.start || markers.mid || markers.end; }

  path::Outline outline() const {
    if (has_markers()) return path::Outline::Marked;
    return has_stroke ? path::Outline::Stroked : path::Outline::Bare;
  }
};

class PathConverter : public ast::Visitor {
 public:
  PathConverter(const ConvertPathData& options, ast::Context& context)
      : options_(options), placements_(context) {}

  JobResult element(ast::Element element, ast::Context& context) {
    auto* data = element.get<path::Path>(AttrId::D);
    if (data == nullptr) return {};
    const auto styles = context.styles(element);
    if (!styles) return tl::unexpected(JobsError::selector());
    // An animation blends only paths that have the same commands.
    if (data->empty() || context.animations().is_animated(element, AttrId::D) ||
        (context.sheets().any() && !context.sheets().has_css_out_of_sight() &&
         context.sheets().may_set(element, "d"))) {
      return {};
    }

    const StyleInfo info(*styles, placements_.reuse(element));
    const path::CommandOptions writing = writing_options(element, info);
    path::commands_to_segments(*data, segments_, writing.outline, writing.tolerance);
    if (may_become_flat(writing) &&
        is_box_measured(element, *styles, placements_.reuse(element), context)) {
      return {};
    }
    const auto drawn = count_drawn_subpaths();
    // Browsers trace a stroke thinner than a pixel through other pixels for an arc than for a
    // curve.
    simplify(info, writing,
             options_.arc_curves && !placements_.has_hairline_stroke(element, *styles));
    // The dot in `M0 0h0M9 0h5v5z` paints nothing, but it widens the box.
    if (count_drawn_subpaths() < drawn &&
        is_box_measured(element, *styles, placements_.reuse(element), context)) {
      return {};
    }
    commands_.reserve(data->size(), data->args().size());
    if (path::segments_to_commands(segments_, writing, commands_)) {
      commands_.rest = data->rest;
      *data = commands_;
    }
    return {};
  }

 private:
  /// Whether simplifying and rounding may leave the box without width or height, where it had both.
  bool may_become_flat(const path::CommandOptions& writing) const {
    // Joined segments stray by at most this many tolerances in all.
    constexpr double kMostDrift = 10;
    const path::BoundingBox box = drawn_box(segments_);
    const double thinnest = std::min(box.max.x - box.min.x, box.max.y - box.min.y);
    return thinnest > 0 && !(thinnest > kMostDrift * writing.tolerance +
                                            std::pow(10.0, -static_cast<double>(writing.digits)));
  }

  std::ptrdiff_t count_drawn_subpaths() const {
    return std::ranges::count_if(segments_.subpaths, [](const path::Subpath& subpath) {
      return subpath.size > 0 || subpath.closed;
    });
  }

  path::CommandOptions writing_options(ast::Element element, const StyleInfo& info) {
    const int extra = placements_.extra_digits(element);
    const Tolerance& tolerance = options_.tolerance;
    return {
        .digits = add_digits(tolerance.precision, extra),
        .tolerance = extra == 0 ? tolerance.positional : tolerance.positional / std::pow(10, extra),
        .smart_arcs = options_.smart_arc_rounding,
        .outline = info.outline(),
    };
  }

  void simplify(const StyleInfo& info, const path::CommandOptions& writing, bool fits_arcs) {
    const double tolerance = writing.tolerance;
    const double angular = options_.tolerance.angular;
    const bool marks_after_start = info.markers.mid || info.markers.end;

    if (options_.close_segments && info.close_allowed && !marks_after_start) {
      path::close_subpaths(segments_, info.has_stroke, tolerance);
    }
    if (options_.straight_curves) path::straighten_curves(segments_, tolerance);
    if (fits_arcs) path::replace_cubics_by_arcs(segments_, writing, angular);
    if (options_.remove_zero_segments && !info.stroke_has_caps && !info.has_markers()) {
      path::remove_zero_segments(segments_, tolerance);
    }
    if (options_.join_nodes && !info.markers.mid) {
      path::join_segments(segments_, tolerance, angular);
    }
    if (options_.remove_close_line && !info.has_stroke && !marks_after_start) {
      path::remove_closing_lines(segments_, tolerance);
    }
    if (options_.remove_empty_segments && !info.has_markers()) {
      std::erase_if(segments_.subpaths, [&](const path::Subpath& subpath) {
        // Caps draw `M5 5Z` as a dot.
        return subpath.size == 0 && !(subpath.closed && info.stroke_has_caps);
      });
    }
  }

  const ConvertPathData& options_;
  Placements placements_;
  // Kept from path to path for their storage.
  path::SegmentPath segments_;
  path::Path commands_;
};

}  // namespace

JobResult run(const ConvertPathData& options, ast::Context& context) {
  return ast::visit<JobResult>(PathConverter(options, context), context);
}

}  // namespace zuph::optimiser
