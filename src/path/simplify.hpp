#pragma once

#include "path/segment_path.hpp"

// Passes that make a path shorter to write. No point moves by much more than `tolerance`.
namespace zuph::path {

/// Closes open subpaths with a line back to their start: all of them, or under a stroke, which
/// would draw that line, only those that end within `tolerance` of it.
void close_subpaths(SegmentPath& path, bool is_stroked, double tolerance);

/// Replaces flat curves by lines.
void straighten_curves(SegmentPath& path, double tolerance);

/// Drops the segments that go nowhere, and a last line that the final close draws anyway.
void remove_zero_segments(SegmentPath& path, double tolerance);

/// Drops the last line or the close of each closed subpath, neither of which a fill needs.
void remove_closing_lines(SegmentPath& path, double tolerance);

}  // namespace zuph::path
