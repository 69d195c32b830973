#pragma once

#include "path/path.hpp"
#include "path/segment_path.hpp"

namespace zuph::path {

/// How segments are written as commands.
struct CommandOptions {
  /// Decimal places.
  int digits = 3;
  /// How far a point may move for the sake of a shorter command.
  double tolerance = kDefaultTolerance;
  /// Whether the radius of a circular arc may lose decimal places, within the tolerance.
  bool smart_arcs = true;
  Outline outline = Outline::Stroked;
};

/// Replaces the commands of `out` by the shortest ones that draw `path`. Returns false, and leaves
/// `out` unusable, if they cannot: a number is not finite, or an arc that carries markers would
/// need another vertex to stay in place.
[[nodiscard]] bool segments_to_commands(const SegmentPath& path, const CommandOptions& options,
                                        Path& out);

}  // namespace zuph::path
