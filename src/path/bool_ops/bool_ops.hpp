#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "path/segment_path.hpp"

namespace zuph::path {

enum class BoolOp : std::uint8_t { Intersect, Union, Subtract, Xor };

/// The region that a path fills.
struct FilledPath {
  SegmentPath path;
  /// The fill rule: even-odd, or else non-zero.
  bool even_odd = false;
};

/// Combines two regions. Where the outline of the result runs along their curves and arcs, it is
/// made of pieces of those. Nothing if a coordinate is too large to compute with.
std::optional<FilledPath> combine(const FilledPath& first, const FilledPath& second, BoolOp op);

/// What combining the first region with the second, that result with the third and so on gives:
/// the area that any of them fills, that all fill, that the first fills and none of the others, or
/// that an odd number of them fill. At least one.
std::optional<FilledPath> combine(std::span<const FilledPath> operands, BoolOp op);

}  // namespace zuph::path
