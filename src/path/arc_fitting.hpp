#pragma once

#include <optional>

#include "path/segment_path.hpp"
#include "path/shortest_commands.hpp"

namespace zuph::path {

/// The circular arc of at most a half turn that a cubic follows, if there is one. The curve may
/// stray from it by `tolerance` times the smaller of the radius and the chord.
std::optional<Arc> cubic_to_arc(const Cubic& cubic, Point start, double tolerance);

/// Whether `b` carries on from `a` along the same ellipse and in the same direction.
bool arcs_on_same_ellipse(const Arc& a, const Arc& b, double tolerance, double angular_tolerance);

/// The length of an arc: exact for a circle, an estimate for an ellipse.
double arc_chord_length(const Arc& arc);

/// Replaces each cubic that follows a circle by an arc, if that is shorter to write or can be
/// joined with a neighbour.
void replace_cubics_by_arcs(SegmentPath& path, const CommandOptions& options,
                            double angular_tolerance);

}  // namespace zuph::path
