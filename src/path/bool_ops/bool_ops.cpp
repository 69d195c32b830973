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
  std::vector<SegmentEntry> entries;
  const std::vector<Contour> subject = flatten(first.path, entries);
  const std::vector<Contour> clip = flatten(second.path, entries);
  const auto frame = IntegerFrame::around(entries);
  if (!frame) return std::nullopt;

  clipper::Clipper overlay;
  bool has_area = false;
  for (const Contour& contour : subject) {
    has_area |= overlay.AddPath(frame->to_integers(contour), clipper::ptSubject, true);
  }
  for (const Contour& contour : clip) {
    has_area |= overlay.AddPath(frame->to_integers(contour), clipper::ptClip, true);
  }
  // Clipper takes having nothing to do for a failure.
  clipper::Paths rings;
  if (has_area && !overlay.Execute(clip_type(op), rings, fill_type(first), fill_type(second))) {
    return std::nullopt;
  }

  FilledPath result{.even_odd = true};
  SegmentIndex index(std::move(entries));
  for (const clipper::Path& ring : rings) index.rebuild(frame->to_points(ring), result.path);
  return result;
}

}  // namespace zuph::path
