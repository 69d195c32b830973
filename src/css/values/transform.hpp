#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "css/values/angle.hpp"
#include "css/values/length.hpp"
#include "css/values/matrix.hpp"

namespace zuph::css {

// clang-format off
/// The functions of CSS Transforms 1 and 2.
enum class TransformKind : std::uint8_t {
  Translate, TranslateX, TranslateY, TranslateZ, Translate3d,
  Scale, ScaleX, ScaleY, ScaleZ, Scale3d,
  Rotate, RotateX, RotateY, RotateZ, Rotate3d,
  Skew, SkewX, SkewY,
  Perspective, Matrix, Matrix3d,
};
// clang-format on

/// An argument of a transform function. A bare `Percentage` is a scale factor.
struct TransformArgument {
  std::variant<Number, Percentage, Angle, LengthPercentage> value;

  /// The argument as a factor, in degrees or in px; none for a length that depends on layout.
  [[nodiscard]] std::optional<float> resolve() const;

  /// Angles compare in degrees.
  bool operator==(const TransformArgument& other) const;
};

/// One transform function, such as `translate(1px, 2em)`.
struct TransformFunction {
  TransformKind kind = TransformKind::Matrix;
  /// All of them: the second of `translate`, `scale` and `skew` is filled in when left out.
  std::vector<TransformArgument> arguments;

  /// Refuses SVG's unitless `translate(5)` and `rotate(45)`. Browsers ignore those in CSS, so
  /// writing them back with a unit would switch them on.
  static std::optional<TransformFunction> parse(Input& input);

  /// None when an argument depends on layout.
  [[nodiscard]] std::optional<Matrix3d> to_matrix() const;

  bool operator==(const TransformFunction&) const = default;
};

/// The value of the `transform` property, outermost function first. `none` is the empty list.
struct TransformList {
  std::vector<TransformFunction> functions;

  static std::optional<TransformList> parse(Input& input);
  bool operator==(const TransformList&) const = default;
};

/// Functions are never merged or flattened: transitions pair them up by kind.
void write(const TransformFunction& function, Printer& printer);
void write(const TransformList& list, Printer& printer);

}  // namespace zuph::css
