#include "path/bool_ops/bool_ops.hpp"

#include <polyclipping/clipper.hpp>

#include "path/bool_ops/curve_rebuild.hpp"
#include "path/bool_ops/flatten.hpp"

namespace zuph::path {
namespace {

namespace clipper = ClipperLib;

/// Maps coordinates to the integers that Clipper works in.
class IntegerFrame {
 public:
  /// Nothing if a point is out of range or not a number.
  static std::optional<IntegerFrame> around(const std::vector<SegmentEntry>& entries) {
    // Clipper finds crossings in double precision, which needs bits to spare.
    constexpr int kBits = 40;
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

clipper::ClipType clip_type(BoolOp op) {
  constexpr clipper::ClipType kTypes[] = {clipper::ctIntersection, clipper::ctUnion,
                                          clipper::ctDifference, clipper::ctXor};
  return kTypes[static_cast<std::size_t>(op)];
}

clipper::PolyFillType fill_type(const FilledPath& operand) {
  return operand.even_odd ? clipper::pftEvenOdd : clipper::pftNonZero;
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
  // flattened again would not meet the next operand's flattening of the same curve exactly: the
  // slivers between them would double with every operand.
  clipper::Paths rings;
  for (const Contour& contour : contours.front()) rings.push_back(frame->to_integers(contour));
  clipper::PolyFillType fill = fill_type(operands.front());
  for (std::size_t index = 1; index < operands.size(); ++index) {
    clipper::Clipper overlay;
    bool has_area = false;
    for (const clipper::Path& ring : rings) {
      has_area |= overlay.AddPath(ring, clipper::ptSubject, true);
    }
    for (const Contour& contour : contours[index]) {
      has_area |= overlay.AddPath(frame->to_integers(contour), clipper::ptClip, true);
    }
    // Clipper takes having nothing to do for a failure.
    rings.clear();
    if (has_area && !overlay.Execute(clip_type(op), rings, fill, fill_type(operands[index]))) {
      return std::nullopt;
    }
    // Crossings are rounded to integers, so a result does not quite follow the edges it was cut
    // from. Where the next operand runs along the same edges again, every rounded vertex would
    // leave a sliver a unit wide, and the slivers would multiply with each operand. Vertices
    // within a unit or so of their neighbours' line go first.
    clipper::CleanPolygons(rings);
    fill = clipper::pftEvenOdd;
  }

  FilledPath result{.even_odd = true};
  SegmentIndex index(std::move(entries));
  for (const clipper::Path& ring : rings) index.rebuild(frame->to_points(ring), result.path);
  return result;
}

}  // namespace zuph::path
