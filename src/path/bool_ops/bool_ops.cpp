#include "path/bool_ops/bool_ops.hpp"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

#include <polyclipping/clipper.hpp>

#include "path/bool_ops/curve_rebuild.hpp"
#include "path/bool_ops/flatten.hpp"

namespace zuph::path {
namespace {

namespace clipper = ClipperLib;

/// Maps coordinates to the integers that Clipper works in.
class IntegerFrame {
 public:
  /// Clipper finds crossings in double precision, which needs bits to spare.
  static constexpr int kBits = 40;

  /// Nothing if a point is out of range or not a number.
  static std::optional<IntegerFrame> around(const std::vector<SegmentEntry>& entries) {
    double largest = 1;
    for (const SegmentEntry& entry : entries) {
      for (const Point point : entry.polyline) {
        const double size = std::abs(point.x) + std::abs(point.y);
        if (!(size < 1e100)) return std::nullopt;
        largest = std::max(largest, size);
      }
    }
    return IntegerFrame(std::ldexp(1.0, kBits - std::ilogb(largest)));
  }

  clipper::Path to_integers(const Contour& contour) const {
    clipper::Path integers;
    for (const Point point : contour) {
      integers.emplace_back(std::llround(point.x * scale_), std::llround(point.y * scale_));
    }
    return integers;
  }

  Contour to_points(const clipper::Path& integers) const {
    Contour contour;
    for (const clipper::IntPoint point : integers) {
      contour.push_back(Point{static_cast<double>(point.X), static_cast<double>(point.Y)} / scale_);
    }
    return contour;
  }

 private:
  explicit IntegerFrame(double scale) : scale_(scale) {}

  double scale_;
};

/// Rings of integer points, and the rule by which they fill.
struct Layer {
  clipper::Paths rings;
  clipper::PolyFillType fill = clipper::pftNonZero;

  void take(Layer&& other) {
    rings.insert(rings.end(), std::make_move_iterator(other.rings.begin()),
                 std::make_move_iterator(other.rings.end()));
  }
};

/// One overlay: the area of the subject, the clip or both that the operation keeps, as rings that
/// do not overlap. Outer rings wind once around what they hold and holes once back, so that where
/// such results are laid together, the winding number of a point counts those that cover it.
std::optional<Layer> meet(const Layer& subject, const Layer& clip, clipper::ClipType type) {
  clipper::Clipper overlay;
  bool has_area = overlay.AddPaths(subject.rings, clipper::ptSubject, true);
  has_area |= overlay.AddPaths(clip.rings, clipper::ptClip, true);
  Layer result;
  // Clipper takes having nothing to do for a failure.
  if (has_area && !overlay.Execute(type, result.rings, subject.fill, clip.fill)) {
    return std::nullopt;
  }
  // Crossings are rounded to integers, so a result does not quite follow the edges it was cut
  // from. Where another operand runs along the same edges, every rounded vertex would leave a
  // sliver a unit wide. Vertices within a unit or so of their neighbours' line go first.
  clipper::CleanPolygons(result.rings);
  return result;
}

/// Operands as one clip: as written where there is one, or else laid together under a rule that
/// counts them (`pftNonZero`: any, `pftEvenOdd`: an odd number). An operand counts once where its
/// own rule is that parity, or else once it is resolved under its own rule.
std::optional<Layer> together(std::vector<Layer> operands, clipper::PolyFillType count) {
  if (operands.size() == 1) return std::move(operands.front());
  Layer layer{{}, count};
  for (Layer& operand : operands) {
    if (operand.fill == clipper::pftEvenOdd && count == clipper::pftEvenOdd) {
      layer.take(std::move(operand));
      continue;
    }
    auto resolved = meet(operand, {}, clipper::ctUnion);
    if (!resolved) return std::nullopt;
    layer.take(std::move(*resolved));
  }
  return layer;
}

clipper::IntRect bounds(const Layer& layer) {
  clipper::IntRect box{INT64_MAX, INT64_MAX, INT64_MIN, INT64_MIN};
  for (const clipper::Path& ring : layer.rings) {
    for (const clipper::IntPoint point : ring) {
      box = {std::min(box.left, point.X), std::min(box.top, point.Y), std::max(box.right, point.X),
             std::max(box.bottom, point.Y)};
    }
  }
  return box;
}

bool overlaps(const clipper::IntRect& a, const clipper::IntRect& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

/// The first less the others, of which only those that reach it take part.
std::optional<Layer> difference(std::vector<Layer> operands) {
  const clipper::IntRect box = bounds(operands.front());
  std::vector<Layer> reaching;
  for (Layer& operand : std::span(operands).subspan(1)) {
    if (overlaps(bounds(operand), box)) reaching.push_back(std::move(operand));
  }
  const auto clip = together(std::move(reaching), clipper::pftNonZero);
  if (!clip) return std::nullopt;
  return meet(operands.front(), *clip, clipper::ctDifference);
}

/// A count cannot tell where all operands cover: it would take, for each operand but one, a ring
/// around everything wound backwards, whose edges Clipper's sweep would pass at every step. Pairs
/// meet instead, and their results in pairs again, which halves the layers at each round.
std::optional<Layer> intersection(std::vector<Layer> layers) {
  if (layers.size() == 1) return meet(layers.front(), {}, clipper::ctUnion);
  while (layers.size() > 1) {
    std::vector<Layer> next;
    for (std::size_t index = 0; index + 1 < layers.size(); index += 2) {
      auto common = meet(layers[index], layers[index + 1], clipper::ctIntersection);
      if (!common) return std::nullopt;
      next.push_back(std::move(*common));
    }
    if (layers.size() % 2 == 1) next.push_back(std::move(layers.back()));
    layers = std::move(next);
  }
  return std::move(layers.front());
}

std::size_t point_count(const Layer& layer) {
  std::size_t count = 0;
  for (const clipper::Path& ring : layer.rings) count += ring.size();
  return count;
}

/// The largest operand as the subject, and the others as one clip. A fold would lay each operand
/// over the whole result so far, whose edges grow with every operand.
std::optional<Layer> union_or_xor(std::vector<Layer> operands, BoolOp op) {
  std::swap(operands.front(), *std::ranges::max_element(operands, {}, point_count));
  const Layer subject = std::move(operands.front());
  operands.erase(operands.begin());
  const bool is_xor = op == BoolOp::Xor;
  const auto clip =
      together(std::move(operands), is_xor ? clipper::pftEvenOdd : clipper::pftNonZero);
  if (!clip) return std::nullopt;
  return meet(subject, *clip, is_xor ? clipper::ctXor : clipper::ctUnion);
}

std::optional<Layer> combined(std::vector<Layer> operands, BoolOp op) {
  switch (op) {
    case BoolOp::Intersect: return intersection(std::move(operands));
    case BoolOp::Subtract: return difference(std::move(operands));
    case BoolOp::Union:
    case BoolOp::Xor: return union_or_xor(std::move(operands), op);
  }
  return std::nullopt;
}

}  // namespace

std::optional<FilledPath> combine(const FilledPath& first, const FilledPath& second, BoolOp op) {
  const FilledPath operands[] = {first, second};
  return combine(operands, op);
}

std::optional<FilledPath> combine(std::span<const FilledPath> operands, BoolOp op) {
  std::vector<SegmentEntry> entries;
  std::vector<std::vector<Contour>> contours;
  for (const FilledPath& operand : operands) contours.push_back(flatten(operand.path, entries));
  const auto frame = IntegerFrame::around(entries);
  if (!frame) return std::nullopt;

  // The operands meet as polygons, and the curves are rebuilt once at the end. A result rebuilt and
  // flattened again would not meet another operand's flattening of the same curve exactly.
  std::vector<Layer> layers;
  for (std::size_t index = 0; index < operands.size(); ++index) {
    Layer& layer = layers.emplace_back();
    for (const Contour& contour : contours[index])
      layer.rings.push_back(frame->to_integers(contour));
    if (operands[index].even_odd) layer.fill = clipper::pftEvenOdd;
  }
  const auto result = combined(std::move(layers), op);
  if (!result) return std::nullopt;

  FilledPath path{.even_odd = true};
  SegmentIndex index(std::move(entries));
  for (const clipper::Path& ring : result->rings) index.rebuild(frame->to_points(ring), path.path);
  return path;
}

}  // namespace zuph::path
