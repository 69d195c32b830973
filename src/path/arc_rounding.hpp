#pragma once

#include "path/precision.hpp"
#include "path/segment.hpp"

namespace zuph::path {

/// The radii and end of an arc as they are written, in units of the `Precision`.
struct RoundedArc {
  Point radii;
  Point end;
  /// False if they make a reader draw the arc well away from where it was.
  bool stays_in_place;
};

/// Rounds an arc that begins at `from`, which is written as `pen`, with the shortest radii that
/// draw it. `smart` lets the radius of a circle lose decimal places within the tolerance.
RoundedArc round_arc(Point from, Point pen, const Arc& arc, const Precision& precision,
                     double tolerance, bool smart);

}  // namespace zuph::path
