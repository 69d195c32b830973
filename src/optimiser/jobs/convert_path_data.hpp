#pragma once

#include <cstdint>
#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// How far a rewritten path may stray from the original.
struct Tolerance {
  static constexpr std::string_view kName = "Tolerance";

  /// The tolerance for positions, in user units.
  double positional = 0.001;
  /// The tolerance for angles.
  double angular = 0.001;
  /// Decimal places of the numbers written.
  std::int32_t precision = 3;

  static void describe(auto& record, auto&& member) {
    member("positional", record.positional);
    member("angular", record.angular);
    member("precision", record.precision);
  }
};

/// Rewrites path data in the shortest form that draws the same picture.
struct ConvertPathData {
  static constexpr std::string_view kName = "ConvertPathData";

  /// Close open subpaths.
  bool close_segments = false;
  /// Accepted and carried; has no effect.
  bool unite_segments = false;
  /// Join segments that continue one another.
  bool join_nodes = true;
  /// Drop subpaths without segments.
  bool remove_empty_segments = true;
  /// Drop segments that go nowhere.
  bool remove_zero_segments = true;
  /// Simplify the end of closed subpaths.
  bool remove_close_line = false;
  /// Write flat curves as lines.
  bool straight_curves = true;
  /// Write curves that follow a circle as arcs.
  bool arc_curves = true;
  /// Round the radii of arcs as far as the tolerance allows.
  bool smart_arc_rounding = true;
  /// How far the result may stray.
  Tolerance tolerance;

  static void describe(auto& record, auto&& member) {
    member("closeSegments", record.close_segments);
    member("uniteSegments", record.unite_segments);
    member("joinNodes", record.join_nodes);
    member("removeEmptySegments", record.remove_empty_segments);
    member("removeZeroSegments", record.remove_zero_segments);
    member("removeCloseLine", record.remove_close_line);
    member("straightCurves", record.straight_curves);
    member("arcCurves", record.arc_curves);
    member("smartArcRounding", record.smart_arc_rounding);
    member("tolerance", record.tolerance);
  }
};

JobResult run(const ConvertPathData& options, ast::Context& context);

}  // namespace zuph::optimiser
