/*
 * Weighs the ways to write a line, curve or arc by the length of their text, without writing any.
 * Each segment is rounded to units and given a kind of command, then one template derives the
 * relative twin of the absolute arguments and measures both. The lengths depend on the pen and the
 * command before, which nothing here changes, so a choice that is used must go through `accept`
 * before the next segment is measured.
 */
#include "path/command_chooser.hpp"

#include <numbers>

#include "path/arc_rounding.hpp"

namespace zuph::path {
namespace {

using enum CommandId;

bool is_cubic(CommandId id) { return id >= CubicTo && id <= SmoothCubicBy; }
bool is_quadratic(CommandId id) { return id >= QuadraticTo && id <= SmoothQuadraticBy; }

// Holds only for an absolute kind, which `CommandId` lists just before its relative one: `LineTo`
// is 3 and `LineBy` 4.
constexpr CommandId relative_twin(CommandId id) {
  return static_cast<CommandId>(static_cast<int>(id) + 1);
}

/// What an argument of a relative command is measured from.
constexpr double origin_of(CommandId id, std::size_t index, Point pen) {
  // Only an arc's end point, arguments 5 and 6, shifts with the pen; radii, rotation and flags
  // read the same in both forms.
  if (id == ArcTo) return index == 5 ? pen.x : index == 6 ? pen.y : 0;
  return id == VerticalLineTo || index % 2 == 1 ? pen.y : pen.x;
}

}  // namespace

CommandChooser::CommandChooser(const CommandOptions& options)
    : precision_(options.digits),
      tolerance_(options.tolerance),
      limit_(options.tolerance * options.tolerance),
      smart_arcs_(options.smart_arcs) {}

template <CommandId Id>
Cost CommandChooser::measure(const Arguments<Id>& units) const {
  const bool implicit = Id == previous_;
  unsigned length = 0;
  bool after_integer = after_integer_;
  for (std::size_t i = 0; i < units.size(); ++i) {
    // Flags are plain 0 or 1, not units: with two digits, `measure_number` would take a 1 for
    // `.01`.
    const NumberShape number = is_flag(Id, i) ? kFlagShape : measure_number(units[i], precision_);
    // A letter takes the place of the first space.
    length += number.length + ((i == 0 && !implicit) | number.needs_space(after_integer));
    after_integer = number.is_integer;
  }
  return {length, implicit};
}

template <CommandId Id>
Choice CommandChooser::choose_shortest_command(const Arguments<Id>& absolute, Point end,
                                               Point control) const {
  Arguments<Id> relative;
  for (std::size_t i = 0; i < relative.size(); ++i) {
    relative[i] = absolute[i] - origin_of(Id, i, pen_);
  }
  const Cost absolute_cost = measure<Id>(absolute);
  const Cost relative_cost = measure<relative_twin(Id)>(relative);
  const auto choose = [&](CommandId id, Cost cost, const Arguments<Id>& units) {
    Choice choice{id, cost, {}, end, control};
    std::copy(units.begin(), units.end(), choice.units.begin());
    return choice;
  };
  // On a tie the relative form wins, as `beats` is strict.
  return absolute_cost.beats(relative_cost) ? choose(Id, absolute_cost, absolute)
                                            : choose(relative_twin(Id), relative_cost, relative);
}

Choice CommandChooser::line_to_command(Point from, const Line& line) const {
  const Point end = precision_.to_units(line.end);
  // A line that moves but rounds to nothing fails this test and becomes a vertical one; one of
  // exactly no length stays horizontal.
  if (end.y == pen_.y && (end.x != pen_.x || line.end == from)) {
    return choose_shortest_command<HorizontalLineTo>({end.x}, end);
  }
  if (end.x == pen_.x) return choose_shortest_command<VerticalLineTo>({end.y}, end);
  return choose_shortest_command<LineTo>({end.x, end.y}, end);
}

bool CommandChooser::is_implied(Point control, Point implied) const {
  return precision_.to_units(control) == implied ||
         distance_squared(control, precision_.from_units(implied)) < limit_;
}

Choice CommandChooser::cubic_form(const Cubic& cubic, Point end) const {
  const Point second = precision_.to_units(cubic.control2);
  // After anything but a cubic there is no control to reflect, and a reader takes the pen itself
  // as the first control.
  if (is_implied(cubic.control1, is_cubic(previous_) ? reflect(previous_control_, pen_) : pen_)) {
    return choose_shortest_command<SmoothCubicTo>({second.x, second.y, end.x, end.y}, end, second);
  }
  const Point first = precision_.to_units(cubic.control1);
  return choose_shortest_command<CubicTo>({first.x, first.y, second.x, second.y, end.x, end.y}, end,
                                          second);
}

Choice CommandChooser::quadratic_form(Point control, Point end) const {
  const Point implied = reflect(previous_control_, pen_);
  if (is_quadratic(previous_) && is_implied(control, implied)) {
    // Hands on the implied control, not the real one, because a reader reflects what it inferred;
    // otherwise a chain of smooth curves would drift.
    return choose_shortest_command<SmoothQuadraticTo>({end.x, end.y}, end, implied);
  }
  const Point units = precision_.to_units(control);
  return choose_shortest_command<QuadraticTo>({units.x, units.y, end.x, end.y}, end, units);
}

Choice CommandChooser::segment_to_command(Point from, const Cubic& cubic, const Cubic* next) const {
  const Point end = precision_.to_units(cubic.end);
  const auto control = cubic.quadratic_control(from, limit_);
  if (!control) return cubic_form(cubic, end);

  const Choice quadratic = quadratic_form(*control, end);
  // Staying quadratic lets a smooth continuation drop its control point.
  const auto following = next ? next->quadratic_control(cubic.end, limit_) : std::nullopt;
  // Keeps the quadratic even where a cubic is shorter here, if the next curve's control mirrors
  // this one about the joint.
  if (following && distance_squared(*following, reflect(*control, cubic.end)) < limit_) {
    return quadratic;
  }
  const Choice as_cubic = cubic_form(cubic, end);
  return quadratic.cost.beats(as_cubic.cost) ? quadratic : as_cubic;
}

CommandChooser::ArcChoice CommandChooser::arc_to_command(Point from, const Arc& arc) const {
  using std::numbers::pi;
  const RoundedArc rounded = round_arc(from, pen_, arc, precision_, tolerance_, smart_arcs_);
  // Rotation goes from radians to degrees before rounding. A sweep of -4 exceeds half a turn
  // backwards, so its flags are 1 and 0.
  const Choice choice = choose_shortest_command<ArcTo>(
      {rounded.radii.x, rounded.radii.y, precision_.to_units(arc.rotation * (180 / pi)),
       std::abs(arc.sweep) > pi ? 1.0 : 0.0, arc.sweep > 0 ? 1.0 : 0.0, rounded.end.x,
       rounded.end.y},
      rounded.end);
  return {choice, rounded.stays_in_place};
}

}  // namespace zuph::path
