#pragma once

#include <cstdint>
#include <optional>
#include <variant>

#include "css/values/matrix.hpp"
#include "css/values/transform.hpp"

namespace zuph::parse {
class Parser;
}

namespace zuph::collections {

using Matrix = css::Matrix;

/// The decimal places to which transforms are rounded. Below 1 means whole numbers; 20 or more
/// means no rounding.
struct TransformPrecisions {
  /// Translations, centres of rotation, and a matrix's e and f.
  std::int32_t float_precision = 0;
  /// Angles.
  std::int32_t deg_precision = 0;
  /// Scale factors, and a matrix's a to d.
  std::int32_t transform_precision = 0;
};

/// One item of an SVG transform list. It always holds all of its numbers; angles are in degrees.
struct SVGTransform {
  struct Translate {
    float x, y;
    bool operator==(const Translate&) const = default;
  };
  struct Scale {
    float x, y;
    bool operator==(const Scale&) const = default;
  };
  struct Rotate {
    float angle, cx, cy;

    [[nodiscard]] bool has_centre() const { return cx != 0 || cy != 0; }
    bool operator==(const Rotate&) const = default;
  };
  struct SkewX {
    float angle;
    bool operator==(const SkewX&) const = default;
  };
  struct SkewY {
    float angle;
    bool operator==(const SkewY&) const = default;
  };
  /// A function in CSS syntax, such as `rotate(45deg)`. Renderers take none in a transform
  /// attribute.
  using CssFunction = css::TransformFunction;

  std::variant<Matrix, Translate, Scale, Rotate, SkewX, SkewY> value;

  /// How an angle must be written for `parse` to take it.
  enum class Angles : std::uint8_t {
    /// So that browsers read it as they read its text once written.
    WrittenAlike,
    /// Any way that browsers read.
    AsRead,
  };

  /// Reads one of SVG's own six functions.
  static std::optional<SVGTransform> parse(parse::Parser& parser,
                                           Angles angles = Angles::WrittenAlike);

  /// The SVG form of a CSS function; none when it depends on layout or leaves the plane.
  static std::optional<SVGTransform> from_css(const CssFunction& function);

  /// The CSS form. CSS cannot rotate about a centre, so that becomes a matrix.
  [[nodiscard]] CssFunction to_css() const;

  [[nodiscard]] std::optional<css::Matrix3d> to_matrix() const;

  /// The item, if it is a `Kind`.
  template <typename Kind>
  [[nodiscard]] const Kind* get() const {
    return std::get_if<Kind>(&value);
  }

  /// Whether the item does nothing, compared exactly.
  [[nodiscard]] bool is_identity() const;

  /// Rounds the numbers in place, to one place fewer where that is nearly as close. Scale factors
  /// are kept where rounding would flatten the picture.
  void round(const TransformPrecisions& precisions);

  bool operator==(const SVGTransform&) const = default;
};

/// Writes the item with single spaces, leaving out arguments that have their default.
void write(const SVGTransform& transform, css::Printer& printer);

}  // namespace zuph::collections
