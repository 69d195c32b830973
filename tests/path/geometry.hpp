/*
 * Turns path data into segments and back into text, and supplies the sampling, distance measure
 * and random input used to compare two paths. Text is parsed to commands and then to a
 * SegmentPath; from there it either goes back through segments_to_commands and write, or is traced
 * into polylines that distance_to measures against.
 */
#pragma once

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "path/segment_path.hpp"
#include "path/shortest_commands.hpp"

namespace zuph::path {

inline SegmentPath segments_of(std::string_view text, Outline outline = Outline::Stroked) {
  SegmentPath segments;
  commands_to_segments(parse_path_data(text), segments, outline);
  return segments;
}

/// The shortest text of a path, or "refused".
inline std::string shortest_text(const SegmentPath& segments, const CommandOptions& options = {}) {
  Path path;
  // An empty path is written as empty text, so "refused" stays distinct from it.
  if (!segments_to_commands(segments, options, path)) return "refused";
  std::string text;
  write(path, text);
  return text;
}

using Polyline = std::vector<Point>;

/// Points along each subpath, `steps` to a curve.
inline std::vector<Polyline> trace(const SegmentPath& path, int steps) {
  std::vector<Polyline> polylines;
  for (const Subpath& subpath : path.subpaths) {
    Polyline& points = polylines.emplace_back(1, subpath.start);
    for (const Segment& segment : path.segments(subpath)) {
      // This must be a copy: the push_back calls below may move the storage that back() refers to.
      const Point start = points.back();
      // The double counter makes i / steps a fraction. With 5 steps it takes 0.2 to 0.8; with 1
      // step the loop is skipped and just the end points remain. Lines get no points in between.
      for (double i = 1; i < steps; ++i) {
        if (const auto* cubic = std::get_if<Cubic>(&segment)) {
          points.push_back(cubic->point_at(start, i / steps));
        } else if (const auto* arc = std::get_if<Arc>(&segment)) {
          points.push_back(arc->point_at(arc->start_angle + arc->sweep * i / steps));
        }
      }
      // The stored end is added instead of one computed at fraction 1, so the next segment starts
      // exactly there.
      points.push_back(end_of(segment));
    }
    if (subpath.closed) points.push_back(subpath.start);
  }
  return polylines;
}

inline double distance_to(const std::vector<Polyline>& polylines, Point point) {
  double nearest = BoundingBox::kInfinity;
  for (const Polyline& points : polylines) {
    for (std::size_t i = 0; i < points.size(); ++i) {
      // The first point is paired with itself, so a polyline of one point still counts. With no
      // points at all the result stays infinite.
      const Point previous = points[i == 0 ? 0 : i - 1];
      nearest = std::min(nearest, point_segment_distance(point, previous, points[i]));
    }
  }
  return nearest;
}

/// The same numbers on every machine.
class Dice {
 public:
  // The engine's raw output is used because the standard fixes it for the default seed, while its
  // distributions may differ between libraries. The limit must not be zero.
  std::size_t below(std::size_t limit) { return engine_() % limit; }
  // Dividing a 32-bit number by 2^32 gives a fraction below 1, so high itself is not reached.
  double between(double low, double high) { return low + (high - low) * engine_() / 0x1p32; }

  /// Path data of a move and `count` commands among `letters`, with numbers of six places.
  std::string path_data(std::string_view letters, int count) {
    std::string text;
    for (int n = 0; n <= count; ++n) {
      text += n == 0 ? 'M' : letters[below(letters.size())];
      // The cast relies on kLetters listing the letters in the order of the CommandId values, and
      // on the letters passed in being among them.
      const auto id = static_cast<CommandId>(kLetters.find(text.back()));
      for (std::size_t i = 0; i < argument_count(id); ++i) {
        if (is_flag(id, i)) {
          text += std::to_string(below(2));
        } else {
          // An arc's first two arguments are its radii. Keeping them between 4 and 10 rules out
          // zero, which would turn the arc into a line.
          text += std::to_string(is_arc(id) && i < 2 ? between(4, 10) : between(-10, 10));
        }
        text += ' ';
      }
    }
    return text;
  }

 private:
  std::mt19937 engine_;
};

}  // namespace zuph::path
