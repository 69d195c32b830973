#pragma once

#include "path/segment_path.hpp"

// Passes that make a path shorter to write. No point moves by much more than `tolerance`.
namespace zuph::path {

/// Closes every open subpath with a line back to its start.
void close_subpaths(SegmentPath& path);

/// Replaces flat curves by lines.
void straighten_curves(SegmentPath& path, double tolerance);

/// Drops the segments that go nowhere, and a last line that the final close draws anyway.
void remove_zero_segments(SegmentPath& path, double tolerance);

/// Drops the last line or the close of each closed subpath, neither of which a fill needs.
void remove_closing_lines(SegmentPath& path, double tolerance);

}  // namespace zuph::path
