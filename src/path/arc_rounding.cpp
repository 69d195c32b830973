#include "path/arc_rounding.hpp"

#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>
#include <utility>

namespace zuph::path {
namespace {

using std::numbers::pi;

class ArcRounder {
 public:
  ArcRounder(Point from, Point pen, const Arc& arc, const Precision& precision, double tolerance)
      : arc_(arc),
        precision_(precision),
        tolerance_(tolerance),
        unit_(precision.from_units(1)),
        from_(from),
        end_(precision.to_units(arc.end)) {
    // An arc whose ends coincide is not drawn at all.
    if (end_ == pen) end_ = pen + smallest_step();
    written_chord_ = precision.from_units(end_ - pen);
  }

  RoundedArc round(bool smart) const {
    const Point radii{arc_.rx, arc_.ry};
    if (const auto shrunk = shrunk_radii()) {
      if (const RoundedArc rounded = with_radii(*shrunk); rounded.stays_in_place) return rounded;
    }
    if (smart) {
      const RoundedArc rounded = with_radii(with_fewer_places(radii));
      if (rounded.stays_in_place) return rounded;
    }
    return with_radii(radii);
  }

 private:
  bool is_large() const { return std::abs(arc_.sweep) > pi; }

  /// One unit towards the end: ahead for a short arc, behind for a nearly full ellipse.
  Point smallest_step() const {
    const Point tangent = arc_.tangent_at(arc_.start_angle);
    const double size = length(tangent);
    if (size == 0) return {};
    const Point step = tangent / (std::remainder(arc_.sweep, 2 * pi) < 0 ? -size : size);
    return {round_half_away(step.x), round_half_away(step.y)};
  }

  bool is_nearly_whole(double value) const {
    return std::abs(value - round_half_away(value)) < tolerance_;
  }

  /// Small numbers in the ratio of the radii, by Euclid's algorithm.
  Point reduced_radii() const {
    const auto count = [&](double radius) {
      constexpr double kLargest = std::numeric_limits<std::uint32_t>::max();
      const double units = precision_.to_units(radius);
      return static_cast<std::uint32_t>(units > 0 ? std::min(units, kLargest) : 0);
    };
    const Point radii{arc_.rx, arc_.ry};
    std::uint32_t larger = count(std::max(radii.x, radii.y));
    std::uint32_t smaller = count(std::min(radii.x, radii.y));
    if (smaller == 0) return radii / precision_.from_units(larger);
    while (true) {
      const Point reduced = radii / precision_.from_units(smaller);
      larger = std::exchange(smaller, larger % smaller);
      if (smaller == 0 || (is_nearly_whole(reduced.x) && is_nearly_whole(reduced.y))) {
        return reduced;
      }
    }
  }

  /// For half an ellipse, radii too small to span it: a reader scales them up until they do.
  std::optional<Point> shrunk_radii() const {
    const Point radii{arc_.rx, arc_.ry};
    const double ratio = arc_radii_ratio(arc_.end - arc_.start_point(), radii, arc_.rotation);
    const Point needed = std::sqrt(ratio) * radii;
    if (!(ratio > 1 || distance_squared(needed, radii) < tolerance_ * tolerance_)) {
      return std::nullopt;
    }
    Point shrunk = reduced_radii();
    if (!is_finite(shrunk) || !(needed.x > 0 && needed.y > 0)) return std::nullopt;
    while (shrunk.x >= needed.x && shrunk.y >= needed.y) shrunk = 0.5 * shrunk;
    if (scales_up_to(shrunk, needed)) return shrunk;

    // Rounding these up would leave the ellipse room to slide off its chord.
    const Point units = precision_.factor() * needed;
    if (units.x < 1 || units.y < 1) return std::nullopt;
    return precision_.from_units({std::floor(units.x), std::floor(units.y)});
  }

  /// A reader magnifies any error in the ratio of the radii along with them.
  bool scales_up_to(Point radii, Point needed) const {
    const Point written = precision_.from_units(precision_.to_units(radii));
    const double ratio = arc_radii_ratio(arc_.end - from_, written, arc_.rotation);
    return ratio > 1 && distance(std::sqrt(ratio) * written, needed) <= unit_ + 2 * tolerance_;
  }

  /// The radii of a circle, with as few decimal places as keep its bulge within the tolerance.
  Point with_fewer_places(Point radii) const {
    const double half_chord_squared = distance_squared(arc_.end, from_) / 4;
    const auto is_usable = [&](Point r) {
      return std::abs(r.x - r.y) <= tolerance_ && half_chord_squared <= r.x * r.x;
    };
    const auto bulge = [&](double r) {
      return is_large() ? r : r - std::sqrt(r * r - half_chord_squared);
    };
    if (!is_usable(radii) || !std::isfinite(precision_.factor())) return radii;
    const double exact = bulge(radii.x);
    for (int digits = precision_.digits(); digits >= 0; --digits) {
      const Precision coarser(digits);
      const Point rounded{coarser.round(radii.x), coarser.round(radii.y)};
      if (!is_usable(rounded) || !(std::abs(exact - bulge(rounded.x)) < tolerance_)) break;
      radii = rounded;
    }
    return radii;
  }

  RoundedArc with_radii(Point radii) const {
    const Point units = precision_.to_units(radii);
    return {units, end_, stays_in_place(precision_.from_units(units))};
  }

  /// A reader finds the centre from the chord, which hardly fixes it for an arc that is nearly a
  /// full turn (`a10 10 0 1 1 .0008 .0003`) or nearly half of one (`a10 10 0 0 1 19.9994 0`).
  bool stays_in_place(Point radii) const {
    // A vanishing radius draws a line, which is as close as the precision allows.
    if (std::abs(arc_.sweep) < 0.75 * pi || radii.x == 0 || radii.y == 0) return true;
    const auto centre_for = [&](Point chord) {
      return from_ + 0.5 * chord +
             arc_centre_offset(chord, radii, arc_.rotation, is_large() != (arc_.sweep > 0));
    };
    const Point centre = centre_for(written_chord_);
    // Arcs that were fitted to curves are themselves only this exact, in proportion to their size.
    const double slack = std::max(tolerance_, 1e-6) * std::max(arc_.rx, arc_.ry);
    if (!(distance(centre, arc_.centre) <= 4 * unit_ + slack)) return false;
    return !is_large() || distance(centre, centre_for(arc_.end - from_)) <= std::max(unit_, 1e-6);
  }

  const Arc& arc_;
  const Precision& precision_;
  double tolerance_;
  double unit_;
  Point from_;
  Point end_;  // In units.
  Point written_chord_;
};

}  // namespace

RoundedArc round_arc(Point from, Point pen, const Arc& arc, const Precision& precision,
                     double tolerance, bool smart) {
  return ArcRounder(from, pen, arc, precision, tolerance).round(smart);
}

}  // namespace zuph::path
