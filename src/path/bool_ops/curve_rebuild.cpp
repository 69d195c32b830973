/*
 * Turns contours of points back into curves by finding, for each edge, the flattened segment it
 * runs along. The constructor files each polyline under small boxes, and `rebuild` then walks a
 * contour with one pending run. Each edge is first guessed as the run's next step and otherwise
 * searched for by place. Edges that carry on lengthen the run; anything else writes it out as a
 * piece of its segment and begins anew.
 */
#include "path/bool_ops/curve_rebuild.hpp"

#include <utility>

namespace zuph::path {
namespace {

/// The parameter of the point of a cubic that is nearest to `point`, by Newton's method from `t`.
double nearest_cubic_parameter(const Cubic& cubic, Point start, Point point, double t) {
  constexpr int kMostSteps = 8;
  const Point linear = cubic.control1 - start;
  const Point square = cubic.control2 - cubic.control1 - linear;
  const Point cube = 3 * (cubic.control1 - cubic.control2) + cubic.end - start;
  double best = t;
  // `linear`, `square` and `cube` are the cubic's coefficients, the first two without their factor
  // 3. A step divides the derivative of half the squared distance by the second derivative.
  for (int i = 0; i < kMostSteps; ++i) {
    const Point offset = cubic.point_at(start, t) - point;
    const Point velocity = 3 * (linear + 2 * t * square + t * t * cube);
    const double slope = length_squared(velocity) + dot(offset, 6 * (square + t * cube));
    if (std::abs(slope) < 1e-12) break;
    const double step = dot(offset, velocity) / slope;
    // Negated so that a step that is not a number stops the loop too.
    if (!(std::abs(step) >= 1e-9)) break;
    t = std::clamp(t - step, 0.0, 1.0);
    // Near a cusp the method can leap to a worse place.
    if (distance_squared(cubic.point_at(start, t), point) >= length_squared(offset)) break;
    best = t;
  }
  return best;
}

}  // namespace

SegmentIndex::SegmentIndex(std::vector<SegmentEntry> entries) : entries_(std::move(entries)) {
  for (std::size_t number = 0; number < entries_.size(); ++number) {
    const std::vector<Point>& polyline = entries_[number].polyline;
    // Neighbouring boxes share a vertex, so no step falls between them: 16 steps give the pieces 0
    // to 8 and 8 to 16.
    for (std::size_t step = 0; step + 1 < polyline.size(); step += kStepsPerBox) {
      BoundingBox box;
      const std::size_t last = std::min(step + kStepsPerBox, polyline.size() - 1);
      for (std::size_t i = step; i <= last; ++i) box.include(polyline[i]);
      boxes_.add(box);
      // Added in step with `boxes_`, because `match` looks a piece up by the number of its box.
      pieces_.push_back({number, step, last});
    }
  }
}

SegmentIndex::Run SegmentIndex::along(const SegmentEntry& entry, std::size_t step, Point a,
                                      Point b) {
  const auto place = [&](Point point) {
    return static_cast<double>(step) +
           nearest_line_parameter(point, entry.polyline[step], entry.polyline[step + 1]);
  };
  return {&entry, place(a), place(b), a, b};
}

/// Nearly every edge is the whole next step of the polyline, which spares a search.
std::optional<SegmentIndex::Run> SegmentIndex::next_step(const Run& run, Point b) {
  const std::vector<Point>& polyline = run.entry->polyline;
  const double place = std::round(run.to) + (run.to > run.from ? 1 : -1);
  if (place < 0 || place >= static_cast<double>(polyline.size())) return std::nullopt;
  if (!(distance(polyline[static_cast<std::size_t>(place)], b) < 1e-7)) return std::nullopt;
  // The guess holds only from a vertex. A run that ends at 2.5 would round to 3 and guess 4,
  // passing over vertex 3.
  if (std::abs(run.to - std::round(run.to)) > 1e-3) return std::nullopt;
  return Run{run.entry, run.to, place, run.end, b};
}

std::optional<SegmentIndex::Run> SegmentIndex::match(Point a, Point b) {
  BoundingBox area;
  area.include(a);
  area.include(b);
  std::optional<Run> best;
  double best_score = BoundingBox::kInfinity;
  boxes_.any_meeting(area.grown(kDefaultTolerance), [&](std::size_t number) {
    const Piece piece = pieces_[number];
    const std::vector<Point>& polyline = entries_[piece.entry].polyline;
    for (std::size_t step = piece.first; step < piece.last; ++step) {
      const double to_a = point_segment_distance(a, polyline[step], polyline[step + 1]);
      if (!(to_a < kDefaultTolerance)) continue;
      const double to_b = point_segment_distance(b, polyline[step], polyline[step + 1]);
      // Both ends must lie near the same step, and the smallest sum of distances wins; on a tie
      // the first one found stays.
      if (!(to_b < kDefaultTolerance && to_a + to_b < best_score)) continue;
      best_score = to_a + to_b;
      best = along(entries_[piece.entry], step, a, b);
    }
    // Never satisfied, so that the search visits every box that meets the area.
    return false;
  });
  return best;
}

// The product of the lengths is negative where an edge doubles back: after a run from 1 to 3, an
// edge from 3 to 2 starts a new run.
bool SegmentIndex::continues(const Run& run, const Run& edge) {
  return edge.entry == run.entry && std::abs(edge.from - run.to) < 0.5 &&
         (edge.to - edge.from) * (run.to - run.from) >= 0;
}

Segment SegmentIndex::to_segment(const Run& run) {
  // Polyline points are at equal steps of the parameter, so place 2.5 of 8 steps is parameter
  // 0.3125. For a cubic that is only a first guess, as the point lies on a chord.
  const auto steps = static_cast<double>(run.entry->polyline.size() - 1);
  const double from = run.from / steps;
  const double to = run.to / steps;
  if (const auto* cubic = std::get_if<Cubic>(&run.entry->segment)) {
    const Point start = run.entry->polyline.front();
    Cubic piece =
        split_cubic(*cubic, start, nearest_cubic_parameter(*cubic, start, run.start, from),
                    nearest_cubic_parameter(*cubic, start, run.end, to));
    piece.end = run.end;
    return piece;
  }
  if (const auto* arc = std::get_if<Arc>(&run.entry->segment)) {
    Arc piece = *arc;
    piece.start_angle += from * arc->sweep;
    // Negative for a run that goes backwards: from place 6 to 2 of 8, the sweep is halved and
    // reversed.
    piece.sweep *= to - from;
    piece.end = piece.point_at(piece.start_angle + piece.sweep);
    return piece;
  }
  return Line{run.end};
}

void SegmentIndex::rebuild(const Contour& contour, SegmentPath& out) {
  if (contour.empty()) return;
  Subpath& subpath = out.add_subpath(contour.front());
  subpath.closed = true;  // The close draws the last edge.
  std::optional<Run> run;
  for (std::size_t i = 1; i < contour.size(); ++i) {
    std::optional<Run> edge = run ? next_step(*run, contour[i]) : std::nullopt;
    if (!edge) edge = match(contour[i - 1], contour[i]);
    if (run && edge && continues(*run, *edge)) {
      run->to = edge->to;
      run->end = edge->end;
      continue;
    }
    // The pending run ends where this edge begins, so it has to be written first.
    if (run) out.append(subpath, to_segment(*run));
    if (!edge) out.append(subpath, Line{contour[i]});
    // Empty after an unmatched edge, which sends the next one straight to `match`.
    run = edge;
  }
  if (run) out.append(subpath, to_segment(*run));
}

}  // namespace zuph::path
