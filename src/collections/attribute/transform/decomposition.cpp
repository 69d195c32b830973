#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>

#include <boost/container/static_vector.hpp>

#include "collections/attribute/transform/svg_transform_list.hpp"
#include "css/printer.hpp"

namespace zuph::collections {
namespace {

using Rotate = SVGTransform::Rotate;
using Scale = SVGTransform::Scale;
using SkewX = SVGTransform::SkewX;
using SkewY = SVGTransform::SkewY;
using Translate = SVGTransform::Translate;

/// At most a translation, a rotation, a scaling and a skew, in that order.
using Steps = boost::container::static_vector<SVGTransform, 4>;

constexpr float kQuarterTurn = 1.5707964F;
constexpr float kDegreesPerRadian = 57.29578F;

/// How far a to d may stray, as a share of the largest of them.
constexpr double kLinearTolerance = 0.001;

float determinant(const Matrix& m) { return m.a * m.d - m.b * m.c; }

void add_unless_identity(Steps& steps, const SVGTransform& step) {
  if (!step.is_identity()) steps.push_back(step);
}

/// The angle of the skew that leaves the column (x, y) of `m` in place.
float skew_angle(const Matrix& m, float x, float y) {
  return std::atan((m.a * m.c + m.b * m.d) / (x * x + y * y)) * kDegreesPerRadian;
}

/// Rotates the y axis into place, and skews the x axis.
Steps decompose_by_y_axis(const Matrix& m) {
  const float length = std::hypot(m.c, m.d);
  const float angle = std::acos(-m.c / length);
  Steps steps;
  add_unless_identity(steps, {Translate{m.e, m.f}});
  steps.push_back({Rotate{(kQuarterTurn - (m.d < 0 ? -angle : angle)) * kDegreesPerRadian, 0, 0}});
  add_unless_identity(steps, {Scale{determinant(m) / length, length}});
  add_unless_identity(steps, {SkewY{skew_angle(m, m.c, m.d)}});
  return steps;
}

/// Rotates the x axis into place, and skews the y axis.
Steps decompose_by_x_axis(const Matrix& m) {
  const float length = std::hypot(m.a, m.b);
  const float angle = std::acos(m.a / length) * kDegreesPerRadian;
  Steps steps;
  add_unless_identity(steps, {Translate{m.e, m.f}});
  add_unless_identity(steps, {Rotate{m.b < 0 ? -angle : angle, 0, 0}});
  add_unless_identity(steps, {Scale{length, determinant(m) / length}});
  add_unless_identity(steps, {SkewX{skew_angle(m, m.a, m.b)}});
  return steps;
}

Steps rounded(Steps steps, const TransformPrecisions& precisions) {
  for (SVGTransform& step : steps) step.round(precisions);
  return steps;
}

template <typename Kind>
const Kind* step_at(const Steps& steps, std::size_t index) {
  return index < steps.size() ? steps[index].get<Kind>() : nullptr;
}

bool is_half_turn(const Rotate* rotate) { return rotate && std::abs(rotate->angle) == 180; }

/// A translation and then a rotation, as one rotation about their fixed point.
Rotate about_fixed_point(const Translate& by, float angle) {
  const float k = 1 - std::cos(angle * css::kRadiansPerDegree);
  const float sin = std::sin(angle * css::kRadiansPerDegree);
  const float cy = (sin * by.x + by.y * k) / (sin * sin + k * k);
  return {angle, (by.x - sin * cy) / k, cy};
}

/// Rounds the steps, drops those that then do nothing, and merges neighbours where it can.
Steps simplify(const Steps& raw, const TransformPrecisions& precisions) {
  const Steps steps = rounded(raw, precisions);
  Steps simple;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].is_identity()) continue;
    const Rotate* next_rotate = step_at<Rotate>(steps, i + 1);
    if (is_half_turn(steps[i].get<Rotate>())) {
      const Scale* scale = step_at<Scale>(steps, i + 1);
      simple.push_back({scale ? Scale{-scale->x, -scale->y} : Scale{-1, -1}});
      if (scale) ++i;
    } else if (next_rotate && next_rotate->angle != 0 && !is_half_turn(next_rotate)) {
      // Only a translation comes before a rotation. The centre magnifies errors: use raw values.
      simple.push_back(
          {about_fixed_point(*raw[i].get<Translate>(), raw[i + 1].get<Rotate>()->angle)});
      ++i;
    } else {
      simple.push_back(steps[i]);
    }
  }
  if (simple.empty()) simple.push_back({Scale{1, 1}});
  return rounded(simple, precisions);
}

/// A matrix in double precision, in which a renderer's reading of the steps is replayed.
struct WideMatrix {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  WideMatrix operator*(const WideMatrix& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,     a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.e + c * m.f + e, b * m.e + d * m.f + f};
  }
};

double radians(float degrees) { return degrees * (std::numbers::pi / 180); }

WideMatrix wide_matrix(const SVGTransform& step) {
  if (const auto* by = step.get<Translate>()) return {.e = by->x, .f = by->y};
  if (const auto* by = step.get<Scale>()) return {.a = by->x, .d = by->y};
  if (const auto* skew = step.get<SkewX>()) return {.c = std::tan(radians(skew->angle))};
  if (const auto* skew = step.get<SkewY>()) return {.b = std::tan(radians(skew->angle))};
  const auto [angle, cx, cy] = *step.get<Rotate>();
  const double cos = std::cos(radians(angle));
  const double sin = std::sin(radians(angle));
  return {cos, sin, -sin, cos, cx * (1 - cos) + cy * sin, cy * (1 - cos) - cx * sin};
}

// Rounding can ruin a decomposition: at no decimals, matrix(1 1 -1 1 0 0) would be rotate(45),
// without its scale. A NaN anywhere fails the comparisons.
bool multiplies_back(const Steps& steps, const Matrix& m, const TransformPrecisions& precisions) {
  WideMatrix product;
  for (const SVGTransform& step : steps) product = product * wide_matrix(step);
  const double linear =
      kLinearTolerance * std::max({std::abs(m.a), std::abs(m.b), std::abs(m.c), std::abs(m.d)});
  const double offset = std::pow(10.0, 1 - std::max(precisions.float_precision, 0));
  return std::abs(product.a - m.a) <= linear && std::abs(product.b - m.b) <= linear &&
         std::abs(product.c - m.c) <= linear && std::abs(product.d - m.d) <= linear &&
         std::abs(product.e - m.e) <= offset && std::abs(product.f - m.f) <= offset;
}

std::size_t written_length(const Steps& steps, std::string& scratch) {
  scratch.clear();
  css::Printer printer(scratch, false);
  for (const SVGTransform& step : steps) write(step, printer);
  return scratch.size();
}

}  // namespace

SVGTransformList SVGTransformList::optimise(const SVGTransform& item,
                                            const TransformPrecisions& precisions) {
  const Matrix* matrix = item.get<Matrix>();
  if (!matrix) return {{item}};
  Steps best = rounded({item}, precisions);
  if (determinant(*matrix) == 0) return {{best.front()}};

  std::string scratch;
  scratch.reserve(128);
  std::size_t best_length = written_length(best, scratch);
  for (const auto decompose : {decompose_by_y_axis, decompose_by_x_axis}) {
    const Steps candidate = simplify(decompose(*matrix), precisions);
    const std::size_t length = written_length(candidate, scratch);
    if (length > best_length || !multiplies_back(candidate, *matrix, precisions)) continue;
    best = candidate;
    best_length = length;
  }
  return {{best.begin(), best.end()}};
}

}  // namespace zuph::collections
