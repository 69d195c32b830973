#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "path/command.hpp"
#include "path/number_shape.hpp"
#include "path/precision.hpp"
#include "path/segment.hpp"
#include "path/shortest_commands.hpp"

namespace zuph::path {

/// What a command adds to the text.
struct Cost {
  /// With the space that parts it from the command before.
  unsigned length;
  bool implicit;

  /// Between equal lengths, only a command without a letter beats one with.
  bool beats(Cost other) const {
    return 2 * length + !implicit < 2 * other.length + !other.implicit;
  }
};

/// One way to write a segment. Numbers and points are in units of the `Precision`.
struct Choice {
  CommandId id;
  Cost cost;
  /// The arguments; arc flags are plain 0 or 1.
  std::array<double, kMaxArguments> units;
  /// Where it leaves the pen.
  Point end;
  /// The control point that a smooth curve after it would reflect.
  Point control;
};

/// Finds the shortest command for each segment of a run, without building any text.
///
/// It follows the pen as a reader of the rounded commands will, and takes relative arguments and
/// reflected controls from there, so rounding errors never add up.
class CommandChooser {
 public:
  struct ArcChoice {
    Choice choice;
    /// False if rounding moves the arc much further than it moves the arc's ends.
    bool stays_in_place;
  };

  explicit CommandChooser(const CommandOptions& options);

  const Precision& precision() const { return precision_; }
  /// The current point, in units.
  Point pen() const { return pen_; }

  /// Begins a run at `point`, with no command before it to repeat or reflect.
  void move_to(Point point) {
    pen_ = precision_.to_units(point);
    previous_ = CommandId::ClosePath;
  }
  /// Moves on past a choice.
  void accept(const Choice& choice) {
    pen_ = choice.end;
    previous_ = choice.id;
    after_integer_ =
        measure_number(choice.units[argument_count(choice.id) - 1], precision_).is_integer;
    previous_control_ = choice.control;
  }

  Choice line_to_command(Point from, const Line& line) const;
  /// `next` is the following segment, if that is a cubic too.
  Choice segment_to_command(Point from, const Cubic& cubic, const Cubic* next) const;
  ArcChoice arc_to_command(Point from, const Arc& arc) const;

 private:
  template <CommandId Id>
  using Arguments = std::array<double, argument_count(Id)>;

  /// The shorter of a command with absolute arguments and its relative twin. The kind is a
  /// constant so that the loops over arguments unroll.
  template <CommandId Id>
  Choice choose_shortest_command(const Arguments<Id>& absolute, Point end,
                                 Point control = {}) const;
  template <CommandId Id>
  Cost measure(const Arguments<Id>& units) const;
  Choice cubic_form(const Cubic& cubic, Point end) const;
  Choice quadratic_form(Point control, Point end) const;
  /// Whether a control point may be left for the reader to infer as `implied`, in units.
  bool is_implied(Point control, Point implied) const;

  Precision precision_;
  double tolerance_;
  double limit_;  // The tolerance, squared.
  bool smart_arcs_;
  Point pen_;
  CommandId previous_ = CommandId::ClosePath;
  bool after_integer_ = false;
  Point previous_control_;
};

}  // namespace zuph::path
