#pragma once

#include "path/path.hpp"
#include "path/point.hpp"

namespace zuph::path {

/// An affine map, as the images of the two unit vectors and of the origin.
struct Affine {
  Point x_axis;
  Point y_axis;
  Point origin;

  constexpr Point map_vector(Point vector) const { return vector.x * x_axis + vector.y * y_axis; }
  constexpr double determinant() const { return cross(x_axis, y_axis); }
};

/// Replaces the commands of `out` by those of `path` under `map`. Each keeps its kind, but that
/// horizontal and vertical lines become general ones, and a letter is left out where the kind
/// repeats, as reading the written path would mark it.
void transform_path(const Path& path, const Affine& map, Path& out);

}  // namespace zuph::path
