/*
 * Reads the four shape functions into a variant of structs and prints them in short form.
 * `BasicShape::parse` runs `parse_shape` as an attempt, since the function name is already eaten
 * when an argument turns out wrong. Parsers leave the defaults of the structs in place for omitted
 * arguments, and writers omit what equals those defaults, so the two halves must agree. Each
 * `write_shape` overload leaves its parenthesis open for the public `write` to close.
 */
#include "css/values/basic_shape.hpp"

#include <string_view>
#include <utility>

#include "css/keyword.hpp"
#include "css/values/any_order.hpp"

namespace zuph::css {
namespace {

using Extent = BasicShape::Extent;
using Radius = BasicShape::Radius;
using Sides = BasicShape::Sides;

constexpr std::string_view kExtents[] = {"closest-side", "farthest-side"};

/// The side that stands in for one that is left out.
constexpr std::size_t source_of(std::size_t side) { return side < 2 ? 0 : side - 2; }

// Needs at least one value. Sides are filled in ascending order because a missing one copies an
// earlier one: `1px 2px` sets the third side from the first and the fourth from the second, giving
// 1px 2px 1px 2px.
bool parse_sides(Sides& sides, Input& input) {
  if (!assign(sides[0], LengthPercentage::parse(input))) return false;
  for (std::size_t side = 1; side < sides.size(); ++side) {
    sides[side] = LengthPercentage::parse(input).value_or(sides[source_of(side)]);
  }
  return true;
}

// Leaves `radius` as it was when neither an extent nor a length follows, so callers can treat the
// radius as optional.
bool parse_radius(Radius& radius, Input& input) {
  return assign(radius, parse_enum<Extent>(input, kExtents)) ||
         assign(radius, LengthPercentage::parse(input));
}

// Without `at` this succeeds and keeps the default centre; only an `at` with no valid position
// after it fails.
bool parse_center(Position& center, Input& input) {
  return !input.eat_ident("at") || assign(center, Position::parse_with_offsets(input));
}

std::optional<BasicShape> parse_inset(Input& input) {
  BasicShape::Inset inset;
  if (!parse_sides(inset.offsets, input)) return std::nullopt;
  if (input.eat_ident("round")) {
    if (!parse_sides(inset.horizontal_radii, input)) return std::nullopt;
    // Copied before the slash is looked for, so that one list of radii serves both axes.
    inset.vertical_radii = inset.horizontal_radii;
    if (input.eat_delim('/') && !parse_sides(inset.vertical_radii, input)) return std::nullopt;
  }
  return BasicShape{std::move(inset)};
}

std::optional<BasicShape> parse_circle(Input& input) {
  BasicShape::Circle circle;
  // The result is ignored because the radius is optional; the default is `ClosestSide`, the first
  // enumerator of the first alternative.
  parse_radius(circle.radius, input);
  if (!parse_center(circle.center, input)) return std::nullopt;
  return BasicShape{std::move(circle)};
}

std::optional<BasicShape> parse_ellipse(Input& input) {
  BasicShape::Ellipse ellipse;
  // An ellipse takes two radii or none: once the first is read, the second is required.
  if (parse_radius(ellipse.radius_x, input) && !parse_radius(ellipse.radius_y, input))
    return std::nullopt;
  if (!parse_center(ellipse.center, input)) return std::nullopt;
  return BasicShape{std::move(ellipse)};
}

std::optional<BasicShape> parse_polygon(Input& input) {
  BasicShape::Polygon polygon;
  polygon.even_odd = input.eat_ident("evenodd");
  // The fill rule is optional, but either keyword must be followed by a comma. `nonzero` is only
  // consumed, since `even_odd` is already false.
  if ((polygon.even_odd || input.eat_ident("nonzero")) && !input.eat(TokenKind::Comma))
    return std::nullopt;
  // At least one point is required, and a trailing comma fails because it starts another point.
  do {
    for (LengthPercentage& coordinate : polygon.points.emplace_back()) {
      if (!assign(coordinate, LengthPercentage::parse(input))) return std::nullopt;
    }
  } while (input.eat(TokenKind::Comma));
  return BasicShape{std::move(polygon)};
}

std::optional<BasicShape> parse_shape(Input& input) {
  if (input.eat_function("inset")) return input.block(parse_inset);
  if (input.eat_function("circle")) return input.block(parse_circle);
  if (input.eat_function("ellipse")) return input.block(parse_ellipse);
  if (input.eat_function("polygon")) return input.block(parse_polygon);
  return std::nullopt;
}

void write_sides(const Sides& sides, Printer& printer) {
  // Drops sides from the end while reading would restore them. For 1px 2px 1px 2px, `last` goes
  // from 3 to 1 and `1px 2px` is written; for 1px 1px 1px 2px the last side differs from its
  // source, so all four stay.
  std::size_t last = sides.size() - 1;
  while (last > 0 && sides[last] == sides[source_of(last)]) --last;
  for (std::size_t side = 0; side <= last; ++side) {
    if (side > 0) printer.text(' ');
    write(sides[side], printer);
  }
}

void write_radius(const Radius& radius, Printer& printer) {
  if (const auto* length = std::get_if<LengthPercentage>(&radius)) return write(*length, printer);
  write_enum(std::get<Extent>(radius), kExtents, printer);
}

void write_center(const Position& center, bool after_radius, Printer& printer) {
  if (center.is_center()) return;
  printer.text(after_radius ? " at " : "at ");
  write(center, printer);
}

void write_shape(const BasicShape::Inset& inset, Printer& printer) {
  printer.text("inset(");
  write_sides(inset.offsets, printer);
  // Either list can call for `round`, as the vertical radii can only be written after the
  // horizontal ones.
  if (inset.horizontal_radii != Sides{} || inset.vertical_radii != Sides{}) {
    printer.text(" round ");
    write_sides(inset.horizontal_radii, printer);
  }
  // When `round` was left out, both lists equal `Sides{}`, so no stray slash is written.
  if (inset.vertical_radii != inset.horizontal_radii) {
    printer.slash();
    write_sides(inset.vertical_radii, printer);
  }
}

void write_shape(const BasicShape::Circle& circle, Printer& printer) {
  printer.text("circle(");
  const bool has_radius = circle.radius != Radius{};
  if (has_radius) write_radius(circle.radius, printer);
  write_center(circle.center, has_radius, printer);
}

void write_shape(const BasicShape::Ellipse& ellipse, Printer& printer) {
  printer.text("ellipse(");
  // One radius that is not the default brings out both, because `parse_ellipse` refuses a single
  // one.
  const bool has_radii = ellipse.radius_x != Radius{} || ellipse.radius_y != Radius{};
  if (has_radii) {
    write_radius(ellipse.radius_x, printer);
    printer.text(' ');
    write_radius(ellipse.radius_y, printer);
  }
  write_center(ellipse.center, has_radii, printer);
}

void write_shape(const BasicShape::Polygon& polygon, Printer& printer) {
  printer.text(polygon.even_odd ? "polygon(evenodd" : "polygon(");
  for (const auto& point : polygon.points) {
    // The first point, recognised by its address, gets a comma only when `evenodd` stands before
    // it.
    if (polygon.even_odd || &point != polygon.points.data()) printer.comma();
    write(point[0], printer);
    printer.text(' ');
    write(point[1], printer);
  }
}

}  // namespace

std::optional<BasicShape> BasicShape::parse(Input& input) { return input.attempt(parse_shape); }

void write(const BasicShape& shape, Printer& printer) {
  std::visit([&](const auto& function) { write_shape(function, printer); }, shape.value);
  printer.text(')');
}

}  // namespace zuph::css
