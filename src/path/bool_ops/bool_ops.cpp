#include "path/bool_ops/bool_ops.hpp"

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

using Region = clipper::Paths;

/// Clipper takes having nothing to do for a failure.
std::optional<Region> execute(clipper::Clipper& overlay, bool has_area, clipper::ClipType type,
                              clipper::PolyFillType fill) {
  Region rings;
  if (has_area && !overlay.Execute(type, rings, fill, fill)) return std::nullopt;
  return rings;
}

/// An operand's region under its own fill rule, as rings that do not overlap. Outer rings wind
/// once around what they hold and holes once back, so that where such regions are laid together,
/// the winding number of a point counts the operands that cover it.
std::optional<Region> normalised(const std::vector<Contour>& contours, bool even_odd,
                                 const IntegerFrame& frame) {
  clipper::Clipper overlay;
  bool has_area = false;
  for (const Contour& contour : contours) {
    has_area |= overlay.AddPath(frame.to_integers(contour), clipper::ptSubject, true);
  }
  return execute(overlay, has_area, clipper::ctUnion,
                 even_odd ? clipper::pftEvenOdd : clipper::pftNonZero);
}

/// One overlay of regions normalised as above: the subjects less the clips, or the area that
/// covers the fill rule asks of the subjects' count (any for a union, an odd number for an
/// exclusive or), or the area common to one subject and one clip.
std::optional<Region> meet(std::span<const Region> subjects, std::span<const Region> clips,
                           clipper::ClipType type, clipper::PolyFillType fill) {
  clipper::Clipper overlay;
  bool has_area = false;
  for (const auto& [regions, role] : {std::pair{subjects, clipper::ptSubject}, {clips, clipper::ptClip}}) {
    for (const Region& region : regions) {
      for (const clipper::Path& ring : region) has_area |= overlay.AddPath(ring, role, true);
    }
  }
  auto rings = execute(overlay, has_area, type, fill);
  // Crossings are rounded to integers, so a result does not quite follow the edges it was cut
  // from. Where another operand runs along the same edges, every rounded vertex would leave a
  // sliver a unit wide. Vertices within a unit or so of their neighbours' line go first.
  if (rings) clipper::CleanPolygons(*rings);
  return rings;
}

/// Counting cannot ask that all operands cover: that would take a ring around everything, wound
/// backwards, for each operand but one, and each of those edges is met at every step of Clipper's
/// sweep. Pairs meet instead, each result with its neighbour's, halving the regions at each round.
std::optional<Region> intersection(std::vector<Region> regions) {
  while (regions.size() > 1) {
    std::vector<Region> next;
    for (std::size_t index = 0; index < regions.size(); index += 2) {
      if (index + 1 == regions.size()) {
        next.push_back(std::move(regions[index]));
        continue;
      }
      auto common = meet({&regions[index], 1}, {&regions[index + 1], 1}, clipper::ctIntersection,
                         clipper::pftNonZero);
      if (!common) return std::nullopt;
      next.push_back(std::move(*common));
    }
    regions = std::move(next);
  }
  return std::move(regions.front());
}

clipper::IntRect bounds(const Region& region) {
  clipper::IntRect box{INT64_MAX, INT64_MAX, INT64_MIN, INT64_MIN};
  for (const clipper::Path& ring : region) {
    for (const clipper::IntPoint point : ring) {
      box = {std::min(box.left, point.X), std::min(box.top, point.Y), std::max(box.right, point.X),
             std::max(box.bottom, point.Y)};
    }
  }
  return box;
}

/// The first region less the others, of which only those that reach it take part.
std::optional<Region> difference(std::vector<Region> regions) {
  const clipper::IntRect box = bounds(regions.front());
  const auto reaches = [&](const Region& region) {
    const clipper::IntRect other = bounds(region);
    return other.left <= box.right && box.left <= other.right && other.top <= box.bottom &&
           box.top <= other.bottom;
  };
  std::vector<Region> clips;
  for (Region& region : std::span(regions).subspan(1)) {
    if (reaches(region)) clips.push_back(std::move(region));
  }
  return meet({regions.data(), 1}, clips, clipper::ctDifference, clipper::pftNonZero);
}

/// All operands meet at once where the operation is a count of the operands that cover a point. A
/// fold would lay each operand over the whole result so far, whose edges grow with every operand.
std::optional<Region> combined(std::vector<Region> regions, BoolOp op) {
  const std::span<const Region> all = regions;
  switch (op) {
    case BoolOp::Intersect: return intersection(std::move(regions));
    case BoolOp::Union: return meet(all, {}, clipper::ctUnion, clipper::pftNonZero);
    case BoolOp::Subtract: return difference(std::move(regions));
    case BoolOp::Xor: return meet(all, {}, clipper::ctUnion, clipper::pftEvenOdd);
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
  std::vector<Region> regions;
  for (std::size_t index = 0; index < operands.size(); ++index) {
    auto region = normalised(contours[index], operands[index].even_odd, *frame);
    if (!region) return std::nullopt;
    regions.push_back(std::move(*region));
  }
  const auto rings = combined(std::move(regions), op);
  if (!rings) return std::nullopt;

  FilledPath result{.even_odd = true};
  SegmentIndex index(std::move(entries));
  for (const clipper::Path& ring : *rings) index.rebuild(frame->to_points(ring), result.path);
  return result;
}

}  // namespace zuph::path
