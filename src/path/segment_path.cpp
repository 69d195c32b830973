/*
 * Turns path commands into absolute lines, cubics and arcs, grouped into subpaths. The tracer
 * carries the current point, the open subpath and the last control point from one command to the
 * next, so commands must be traced in path order. A segment goes to the open subpath, or to a new
 * one at the current point if a close has left none. Under a bare outline, a last pass marks
 * subpaths that end near their start as closed.
 */
#include "path/segment_path.hpp"

namespace zuph::path {
namespace {

/// Follows path commands as a renderer does.
class Tracer {
 public:
  Tracer(SegmentPath& out, Outline outline) : out_(out), outline_(outline) {}

  void trace(const Command& command) {
    using enum CommandId;
    const std::span<const double> args = command.args;
    const Point origin = is_relative(command.id) ? current_ : Point{};
    const auto point = [&](std::size_t i) { return origin + Point{args[i], args[i + 1]}; };
    switch (command.id) {
      case MoveTo:
      case MoveBy: return move(point(0));
      case ClosePath: return close();
      case LineTo:
      case LineBy: return draw(Line{point(0)});
      case HorizontalLineTo:
      // The height comes from the current point, as the origin of an absolute command is zero: H9
      // after M5 7 ends at (9, 7).
      case HorizontalLineBy: return draw(Line{{origin.x + args[0], current_.y}});
      case VerticalLineTo:
      case VerticalLineBy: return draw(Line{{current_.x, origin.y + args[0]}});
      case CubicTo:
      case CubicBy: return cubic(point(0), point(2), point(4));
      case SmoothCubicTo:
      case SmoothCubicBy: return cubic(reflected(Curve::Cubic), point(0), point(2));
      case QuadraticTo:
      case QuadraticBy: return quadratic(point(0), point(2));
      case SmoothQuadraticTo:
      case SmoothQuadraticBy: return quadratic(reflected(Curve::Quadratic), point(0));
      case ArcTo:
      case ArcBy: return arc(args.first<5>(), point(5));
    }
  }

 private:
  enum class Curve : std::uint8_t { None, Cubic, Quadratic };

  void move(Point to) {
    // This pointer into the vector of subpaths stays valid while tracing, because both places that
    // add a subpath set it anew.
    open_ = &out_.add_subpath(to);
    current_ = to;
    last_curve_ = Curve::None;
  }

  Subpath& open_subpath() {
    if (open_ == nullptr) {
      open_ = &out_.add_subpath(current_);
      open_->implied_move = true;
    }
    return *open_;
  }

  void close() {
    // The second close of `zz` adds a vertex and nothing else.
    if (open_ == nullptr && outline_ != Outline::Marked) return;
    Subpath& subpath = open_subpath();
    subpath.closed = true;
    current_ = subpath.start;
    last_curve_ = Curve::None;
    open_ = nullptr;
  }

  template <typename Kind>
  void draw(const Kind& segment, Curve curve = Curve::None) {
    // Comes before the current point moves, since a subpath opened here starts at that point.
    out_.append(open_subpath(), segment);
    current_ = segment.end;
    last_curve_ = curve;
  }

  Point reflected(Curve curve) const {
    // Only a curve of the same kind lends its control point. With that at (1, 2) and the current
    // point at (3, 3), the result is (5, 4).
    return last_curve_ == curve ? reflect(last_control_, current_) : current_;
  }

  void cubic(Point control1, Point control2, Point end) {
    draw(Cubic{control1, control2, end}, Curve::Cubic);
    last_control_ = control2;
  }

  void quadratic(Point control, Point end) {
    // The same curve as a cubic: each control point lies two thirds of the way from an end to the
    // quadratic one. Ends at 0 and 6 with a control at 3 give 2 and 4.
    draw(Cubic{lerp(current_, control, 2.0 / 3), lerp(end, control, 2.0 / 3), end},
         Curve::Quadratic);
    // Keeps the quadratic control, not those of the cubic, because a following smooth quadratic
    // reflects it.
    last_control_ = control;
  }

  void arc(std::span<const double, 5> shape, Point end) {
    if (const auto centred = arc_from_endpoints(current_, shape, end)) return draw(*centred);
    draw(Line{end});
  }

  SegmentPath& out_;
  Outline outline_;
  Subpath* open_ = nullptr;
  Point current_;
  Curve last_curve_ = Curve::None;
  Point last_control_;
};

}  // namespace

void SegmentPath::move_to_end(Subpath& subpath) {
  const std::size_t first = segments_.size();
  // Goes by index, since a push may reallocate the array. The old segments stay behind as a gap
  // until the path is cleared.
  for (std::size_t i = 0; i < subpath.size; ++i) segments_.push_back(segments_[subpath.first + i]);
  subpath.first = first;
}

void commands_to_segments(const Path& path, SegmentPath& out, Outline outline, double tolerance) {
  out.clear();
  out.reserve(path.size());
  Tracer tracer(out, outline);
  for (const Command command : path) tracer.trace(command);

  if (outline != Outline::Bare) return;
  for (Subpath& subpath : out.subpaths) {
    if (subpath.size == 0) continue;
    const Point end = end_of(out.segments(subpath).back());
    // Strictly less, so a tolerance of 0 closes nothing, not even a subpath that ends exactly at
    // its start.
    if (distance_squared(end, subpath.start) < tolerance * tolerance) subpath.closed = true;
  }
}

}  // namespace zuph::path
