#include "path/command_chooser.hpp"

#include <numbers>

#include "path/arc_rounding.hpp"
#include "path/number_shape.hpp"

namespace zuph::path {
namespace {

using enum CommandId;

bool is_cubic(CommandId id) { return id >= CubicTo && id <= SmoothCubicBy; }
bool is_quadratic(CommandId id) { return id >= QuadraticTo && id <= SmoothQuadraticBy; }

Choice to_relative(Choice choice, Point pen) {
  if (choice.id == HorizontalLineTo || choice.id == VerticalLineTo) {
    choice.units[0] -= choice.id == HorizontalLineTo ? pen.x : pen.y;
  } else {
    for (std::size_t i = choice.id == ArcTo ? 5 : 0; i < argument_count(choice.id); i += 2) {
      choice.units[i] -= pen.x;
      choice.units[i + 1] -= pen.y;
    }
  }
  choice.id = static_cast<CommandId>(static_cast<int>(choice.id) + 1);
  return choice;
}

}  // namespace

CommandChooser::CommandChooser(const CommandOptions& options)
    : precision_(options.digits),
      tolerance_(options.tolerance),
      limit_(options.tolerance * options.tolerance),
      smart_arcs_(options.smart_arcs) {}

void CommandChooser::accept(const Choice& choice) {
  pen_ = choice.end;
  previous_ = choice.id;
  previous_argument_ = choice.units[argument_count(choice.id) - 1];
  previous_control_ = choice.control;
}

void CommandChooser::measure(Choice& choice) const {
  choice.implicit = choice.id == previous_;
  // A letter takes the place of the first separator.
  choice.length = choice.implicit ? 0 : 1;
  bool after_integer = choice.implicit && measure_number(previous_argument_, precision_).is_integer;
  for (std::size_t i = 0; i < argument_count(choice.id); ++i) {
    const NumberShape number =
        is_flag(choice.id, i) ? kFlagShape : measure_number(choice.units[i], precision_);
    choice.length += number.length;
    if (i > 0 || choice.implicit) choice.length += number.needs_space(after_integer) ? 1 : 0;
    after_integer = number.is_integer;
  }
}

Choice CommandChooser::choose_shortest_command(Choice absolute) const {
  Choice relative = to_relative(absolute, pen_);
  measure(relative);
  measure(absolute);
  return absolute.beats(relative) ? absolute : relative;
}

Choice CommandChooser::line_to_command(Point from, const Line& line) const {
  const Point end = precision_.to_units(line.end);
  if (end.y == pen_.y && (end.x != pen_.x || line.end == from)) {
    return choose_shortest_command({HorizontalLineTo, {end.x}, end});
  }
  if (end.x == pen_.x) return choose_shortest_command({VerticalLineTo, {end.y}, end});
  return choose_shortest_command({LineTo, {end.x, end.y}, end});
}

bool CommandChooser::is_implied(Point control, Point implied) const {
  return precision_.to_units(control) == implied ||
         distance_squared(control, precision_.from_units(implied)) < limit_;
}

Choice CommandChooser::cubic_form(const Cubic& cubic, Point end) const {
  const Point second = precision_.to_units(cubic.control2);
  if (is_implied(cubic.control1, is_cubic(previous_) ? reflect(previous_control_, pen_) : pen_)) {
    return choose_shortest_command(
        {SmoothCubicTo, {second.x, second.y, end.x, end.y}, end, second});
  }
  const Point first = precision_.to_units(cubic.control1);
  return choose_shortest_command(
      {CubicTo, {first.x, first.y, second.x, second.y, end.x, end.y}, end, second});
}

Choice CommandChooser::quadratic_form(Point control, Point end) const {
  const Point implied = reflect(previous_control_, pen_);
  if (is_quadratic(previous_) && is_implied(control, implied)) {
    return choose_shortest_command({SmoothQuadraticTo, {end.x, end.y}, end, implied});
  }
  const Point units = precision_.to_units(control);
  return choose_shortest_command({QuadraticTo, {units.x, units.y, end.x, end.y}, end, units});
}

Choice CommandChooser::segment_to_command(Point from, const Cubic& cubic, const Cubic* next) const {
  const Point end = precision_.to_units(cubic.end);
  const auto control = cubic.quadratic_control(from, limit_);
  if (!control) return cubic_form(cubic, end);

  const Choice quadratic = quadratic_form(*control, end);
  // Staying quadratic lets a smooth continuation drop its control point.
  const auto following = next ? next->quadratic_control(cubic.end, limit_) : std::nullopt;
  if (following && distance_squared(*following, reflect(*control, cubic.end)) < limit_) {
    return quadratic;
  }
  const Choice as_cubic = cubic_form(cubic, end);
  return quadratic.beats(as_cubic) ? quadratic : as_cubic;
}

CommandChooser::ArcChoice CommandChooser::arc_to_command(Point from, const Arc& arc) const {
  using std::numbers::pi;
  const RoundedArc rounded = round_arc(from, pen_, arc, precision_, tolerance_, smart_arcs_);
  const Choice absolute{
      ArcTo,
      {rounded.radii.x, rounded.radii.y, precision_.to_units(arc.rotation * (180 / pi)),
       std::abs(arc.sweep) > pi ? 1.0 : 0.0, arc.sweep > 0 ? 1.0 : 0.0, rounded.end.x,
       rounded.end.y},
      rounded.end};
  return {choose_shortest_command(absolute), rounded.stays_in_place};
}

}  // namespace zuph::path
