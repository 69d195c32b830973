/*
 * Reads CSS angles into a number with its unit and prints them back. Plain dimensions and `calc()`
 * both end in `make_angle`, which looks up the unit and refuses a value that is not finite once in
 * degrees. Input is consumed for a plain token only after it has proved to be an angle.
 */
#include "css/values/angle.hpp"

#include <cmath>

#include "css/keyword.hpp"
#include "css/values/calc.hpp"

namespace zuph::css {
namespace {

constexpr std::string_view kUnits[] = {"deg", "rad", "grad", "turn"};
constexpr float kDegreesPerUnit[] = {1, 57.295776F, 0.9F, 360};

std::optional<Angle> make_angle(float value, std::string_view unit_name) {
  const auto unit = find_angle_unit(unit_name);
  if (!unit) return std::nullopt;
  const Angle angle{value, *unit};
  // The check is on degrees, not on `value`: `1e38turn` fits a float, but 360 times that does not.
  return std::isfinite(angle.degrees()) ? std::optional(angle) : std::nullopt;
}

std::optional<Angle> parse_calc(Input& input) {
  const auto calc = Calc::parse(input);
  if (!calc) return std::nullopt;
  float degrees = 0;
  for (const auto& [value, unit] : calc->terms) {
    const auto angle = make_angle(value, unit);
    // A lone term keeps its unit, so `calc(.5turn)` stays in turns. Several are added in degrees:
    // `calc(90deg + .25turn)` gives `180deg`.
    if (!angle || calc->terms.size() == 1) return angle;
    degrees += angle->degrees();
  }
  return make_angle(degrees, "deg");
}

}  // namespace

std::optional<AngleUnit> find_angle_unit(std::string_view name) {
  const auto index = find_keyword(kUnits, name);
  return index ? std::optional(static_cast<AngleUnit>(*index)) : std::nullopt;
}

std::string_view name_of(AngleUnit unit) { return kUnits[static_cast<std::size_t>(unit)]; }

std::optional<Angle> Angle::parse(Input& input) {
  const Token& token = input.peek();
  if (token.is(TokenKind::Function)) return input.attempt(parse_calc);
  const auto number = token.is(TokenKind::Dimension) ? token.finite_number() : std::nullopt;
  const auto angle = number ? make_angle(*number, token.value) : std::nullopt;
  if (angle) input.skip();
  return angle;
}

std::optional<Angle> Angle::parse_or_zero(Input& input) {
  const Token& token = input.peek();
  if (!token.is(TokenKind::Number) || token.number != 0) return parse(input);
  input.skip();
  return Angle{};
}

float Angle::degrees() const { return value * kDegreesPerUnit[static_cast<std::size_t>(unit)]; }

void write(const Angle& angle, Printer& printer) {
  // `Angle{...}` takes the default unit, `Deg`, so the unit name written below matches the
  // converted number.
  const Angle written = angle.unit == AngleUnit::Rad ? Angle{angle.degrees()} : angle;
  printer.number(written.value);
  printer.text(name_of(written.unit));
}

}  // namespace zuph::css
