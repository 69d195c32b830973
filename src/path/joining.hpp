#pragma once

#include "path/segment_path.hpp"

namespace zuph::path {

/// Joins neighbouring segments of one kind that continue one another, within the tolerances.
void join_segments(SegmentPath& path, double tolerance, double angular_tolerance);

}  // namespace zuph::path
