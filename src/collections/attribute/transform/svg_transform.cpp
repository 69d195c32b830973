/*
 * Holds one transform item as a variant and moves it between SVG text, CSS functions and matrices.
 * `parse` gathers the numbers in the parentheses first and only then matches the name and the
 * count, while `from_css` goes by way of the function's matrix. The ways out, `to_css`,
 * `to_matrix` and `write`, each visit the variant. The first two share `matrix_about_centre`, and
 * `write` leaves out just those arguments that `parse` fills in again.
 */
#include "collections/attribute/transform/svg_transform.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "css/printer.hpp"
#include "parse/browser_float.hpp"
#include "parse/overloaded.hpp"
#include "parse/parser.hpp"

namespace zuph::collections {
namespace {

using css::Matrix3d;
using css::TransformKind;
using CssFunction = SVGTransform::CssFunction;
using Rotate = SVGTransform::Rotate;
using Scale = SVGTransform::Scale;
using SkewX = SVGTransform::SkewX;
using SkewY = SVGTransform::SkewY;
using Translate = SVGTransform::Translate;

/// The numbers between an item's parentheses, padded with zeros.
struct Arguments {
  // The zeros serve as defaults: a missing y of `translate`, or the missing centre of `rotate`.
  std::array<float, 6> values{};
  std::size_t count = 0;
  bool ends_in_comma = false;
  /// Whether browsers read the first number as they read its text once written, which an angle
  /// needs: they turn by it modulo 360, so that `rotate(99999999999999999999)` is not
  /// `rotate(1e20)`.
  bool first_reads_alike = true;

  /// Renderers ignore a comma that dangles, even before an optional argument: `translate(10,)`.
  bool fit(std::size_t required, std::size_t all) const {
    // Just two counts pass, not the range between them: `rotate` asks for 1 or 3, so two numbers
    // are refused.
    return !ends_in_comma && (count == required || count == all);
  }
};

// A failure leaves the parser wherever it stopped, so a caller that wants to go on must restore
// it.
std::optional<Arguments> parse_arguments(parse::Parser& parser) {
  parser.skip_whitespace();
  if (!parser.expect_char('(')) return std::nullopt;
  Arguments arguments;
  // Ends after six numbers or at the first thing that is no number. A seventh number then fails
  // the check for the closing parenthesis, and empty parentheses give a count of 0, which `fit`
  // refuses.
  while (arguments.count < arguments.values.size()) {
    parser.skip_whitespace();
    const std::string_view rest = parser.rest();
    const std::optional<float> number = parser.number32();
    if (!number) break;
    if (arguments.count == 0) {
      // The number's own text is what the parser has consumed since `rest` was taken: with `45)`
      // before and `)` after, it is `45`.
      const std::string_view text = rest.substr(0, rest.size() - parser.rest().size());
      arguments.first_reads_alike = parse::minimal_text_reads_alike(text, *number);
    }
    arguments.values[arguments.count++] = *number;
    parser.skip_whitespace();
    // Looked at before the next call consumes the comma. Each number overwrites the flag, so in
    // the end it tells only about the last one.
    arguments.ends_in_comma = parser.peek() == ',';
    parser.skip_comma_whitespace();
  }
  if (!parser.expect_char(')')) return std::nullopt;
  return arguments;
}

// Moves the centre to the origin, turns, and moves it back, multiplied out. For 90 degrees about
// (10, 0), e is 10 and f is -10, so the point (10, 0) lands on itself.
Matrix matrix_about_centre(const Rotate& rotate) {
  const float cos = std::cos(rotate.angle * css::kRadiansPerDegree);
  const float sin = std::sin(rotate.angle * css::kRadiansPerDegree);
  return {cos,
          sin,
          -sin,
          cos,
          rotate.cx * (1 - cos) + rotate.cy * sin,
          rotate.cy * (1 - cos) - rotate.cx * sin};
}

css::TransformArgument number(float value) { return {css::Number{value}}; }
css::TransformArgument degrees(float value) { return {css::Angle{value}}; }
css::TransformArgument px(float value) { return {css::LengthPercentage{css::LengthValue{value}}}; }

CssFunction css_matrix(const Matrix& m) {
  return {TransformKind::Matrix,
          {number(m.a), number(m.b), number(m.c), number(m.d), number(m.e), number(m.f)}};
}

void write_call(std::string_view name, std::initializer_list<float> arguments,
                css::Printer& printer) {
  printer.text(name);
  // The opening parenthesis is written as the first separator, so `arguments` must not be empty.
  // The numbers 10 and 5 give `translate(10 5)`.
  char separator = '(';
  for (const float argument : arguments) {
    printer.text(separator);
    printer.exact_number(argument);
    separator = ' ';
  }
  printer.text(')');
}

}  // namespace

std::optional<SVGTransform> SVGTransform::parse(parse::Parser& parser, Angles angles) {
  const std::optional<std::string_view> name = parser.ident();
  const std::optional<Arguments> arguments = name ? parse_arguments(parser) : std::nullopt;
  if (!arguments) return std::nullopt;
  const auto& v = arguments->values;
  if (name == "matrix" && arguments->fit(6, 6))
    return {{Matrix{v[0], v[1], v[2], v[3], v[4], v[5]}}};
  if (name == "translate" && arguments->fit(1, 2)) return {{Translate{v[0], v[1]}}};
  // A single factor applies to both axes: with a count of 1 the index is 0 again, so `scale(2)`
  // becomes 2 and 2. `fit` has to come first, as it rules out a count of 0.
  if (name == "scale" && arguments->fit(1, 2)) return {{Scale{v[0], v[arguments->count - 1]}}};
  // Stands below the three functions without angles, so that the spelling of their first number
  // does not matter.
  if (angles == Angles::WrittenAlike && !arguments->first_reads_alike) return std::nullopt;
  if (name == "rotate" && arguments->fit(1, 3)) return {{Rotate{v[0], v[1], v[2]}}};
  if (name == "skewX" && arguments->fit(1, 1)) return {{SkewX{v[0]}}};
  if (name == "skewY" && arguments->fit(1, 1)) return {{SkewY{v[0]}}};
  return std::nullopt;
}

std::optional<SVGTransform> SVGTransform::from_css(const CssFunction& function) {
  const std::optional<Matrix3d> full = function.to_matrix();
  const std::optional<Matrix> matrix = full ? full->to_2d() : std::nullopt;
  if (!matrix) return std::nullopt;
  // The angle comes from the argument because a matrix cannot tell 370 degrees from 10. The result
  // is dereferenced unchecked, so call this only for the kinds whose first argument is an angle,
  // and after the matrix has been found.
  const auto angle = [&] { return *function.arguments[0].resolve(); };
  switch (function.kind) {
    case TransformKind::Translate:
    // The matrix supplies the y that the function may lack, which is 0.
    case TransformKind::TranslateX: return {{Translate{matrix->e, matrix->f}}};
    case TransformKind::Scale:
    case TransformKind::ScaleX:
      // One percentage among the factors refuses the function, even though its matrix is known.
      for (const css::TransformArgument& factor : function.arguments) {
        if (std::holds_alternative<css::Percentage>(factor.value)) return std::nullopt;
      }
      return {{Scale{matrix->a, matrix->d}}};
    case TransformKind::Rotate: return {{Rotate{angle(), 0, 0}}};
    case TransformKind::SkewX: return {{SkewX{angle()}}};
    case TransformKind::SkewY: return {{SkewY{angle()}}};
    // Kinds without a case above keep their effect but lose their name, as six plain numbers.
    default: return {{*matrix}};
  }
}

CssFunction SVGTransform::to_css() const {
  return std::visit(parse::Overloaded{
                        [](const Matrix& matrix) { return css_matrix(matrix); },
                        [](const Translate& by) {
                          return CssFunction{TransformKind::Translate, {px(by.x), px(by.y)}};
                        },
                        [](const Scale& by) {
                          return CssFunction{TransformKind::Scale, {number(by.x), number(by.y)}};
                        },
                        [](const Rotate& rotate) {
                          // Only a rotation about the origin keeps its angle; about another centre
                          // the angle survives just as sines and cosines.
                          if (rotate.has_centre()) return css_matrix(matrix_about_centre(rotate));
                          return CssFunction{TransformKind::Rotate, {degrees(rotate.angle)}};
                        },
                        [](const SkewX& skew) {
                          return CssFunction{TransformKind::SkewX, {degrees(skew.angle)}};
                        },
                        [](const SkewY& skew) {
                          return CssFunction{TransformKind::SkewY, {degrees(skew.angle)}};
                        },
                    },
                    value);
}

std::optional<Matrix3d> SVGTransform::to_matrix() const {
  // The result type is named so that the plain matrices from the handlers convert to an optional.
  return std::visit<std::optional<Matrix3d>>(
      parse::Overloaded{
          [](const Matrix& matrix) { return Matrix3d::from_2d(matrix); },
          [](const Translate& by) { return Matrix3d::translation(by.x, by.y, 0); },
          [](const Scale& by) { return Matrix3d::scaling(by.x, by.y, 1); },
          [](const Rotate& rotate) {
            if (rotate.has_centre()) return Matrix3d::from_2d(matrix_about_centre(rotate));
            // The axis (0, 0, 1) points out of the page, so the turn stays in the plane.
            return Matrix3d::rotation(0, 0, 1, rotate.angle);
          },
          [](const SkewX& skew) { return Matrix3d::from_2d(Matrix::skew(skew.angle, 0)); },
          [](const SkewY& skew) { return Matrix3d::from_2d(Matrix::skew(0, skew.angle)); },
      },
      value);
}

bool SVGTransform::is_identity() const {
  // The last handler takes rotations and both skews. A rotation by 0 does nothing whatever its
  // centre, but one by 360 degrees does not count as an identity here.
  return std::visit(parse::Overloaded{
                        [](const Matrix& matrix) { return matrix == Matrix{}; },
                        [](const Translate& by) { return by == Translate{0, 0}; },
                        [](const Scale& by) { return by == Scale{1, 1}; },
                        [](const auto& turn) { return turn.angle == 0; },
                    },
                    value);
}

void write(const SVGTransform& transform, css::Printer& printer) {
  std::visit(
      parse::Overloaded{
          [&](const Matrix& m) { write_call("matrix", {m.a, m.b, m.c, m.d, m.e, m.f}, printer); },
          [&](const Translate& by) {
            if (by.y == 0) return write_call("translate", {by.x}, printer);
            write_call("translate", {by.x, by.y}, printer);
          },
          [&](const Scale& by) {
            // Equal factors need one number, since `parse` copies a lone factor to both axes.
            if (by.y == by.x) return write_call("scale", {by.x}, printer);
            write_call("scale", {by.x, by.y}, printer);
          },
          [&](const Rotate& rotate) {
            if (!rotate.has_centre()) return write_call("rotate", {rotate.angle}, printer);
            // Both coordinates are written even if one is 0, because `parse` refuses `rotate` with
            // two numbers.
            write_call("rotate", {rotate.angle, rotate.cx, rotate.cy}, printer);
          },
          [&](const SkewX& skew) { write_call("skewX", {skew.angle}, printer); },
          [&](const SkewY& skew) { write_call("skewY", {skew.angle}, printer); },
      },
      transform.value);
}

}  // namespace zuph::collections
