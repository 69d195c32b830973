/*
 * Writes subpaths back as path commands, taking for each segment the command that the chooser
 * picks and turning its units into decimal numbers. A move is held back until the first command
 * after it is known, because that decides between an absolute and a relative move. Lines that
 * return to the start may give way to a close. On failure the output may hold part of the path, so
 * callers must heed the result.
 */
#include "path/shortest_commands.hpp"

#include "path/command_chooser.hpp"

namespace zuph::path {
namespace {

/// The halves of a nearly full circle are nearly semicircles, which may need halving in their turn.
constexpr int kMaxArcHalvings = 2;

/// Writes subpaths one after another.
class CommandWriter {
 public:
  CommandWriter(const CommandOptions& options, Path& out)
      : chooser_(options), outline_(options.outline), out_(out) {}

  bool write(const Subpath& subpath, std::span<const Segment> segments) {
    begin(subpath);
    Point current = subpath.start;
    for (std::size_t i = 0; i < segments.size(); ++i) {
      const Segment* next = i + 1 < segments.size() ? &segments[i + 1] : nullptr;
      if (const auto* cubic = std::get_if<Cubic>(&segments[i])) {
        emit(chooser_.segment_to_command(current, *cubic, std::get_if<Cubic>(next)));
      } else if (const auto* line = std::get_if<Line>(&segments[i])) {
        write_line(current, *line, subpath.closed && next == nullptr);
      } else if (!write_arc(current, std::get<Arc>(segments[i]), kMaxArcHalvings)) {
        return false;
      }
      current = end_of(segments[i]);
    }
    // No segment has written the move if there were none or if the only one was left to the close.
    // It must still come before that close.
    if (move_pending_) write_move(CommandId::MoveTo);
    if (subpath.closed && !just_closed_) close();
    return true;
  }

 private:
  void begin(const Subpath& subpath) {
    // The move can go unwritten only if the output really ends in a close that returned to this
    // same start.
    const bool move_is_implied = subpath.implied_move && just_closed_ && subpath.start == start_;
    // Spelling out an implied move would give it a marker.
    move_pending_ = !(move_is_implied && outline_ == Outline::Marked);
    just_closed_ = false;
    start_ = subpath.start;
    // Read before the pen moves to the new start, since a relative move counts from here.
    previous_end_ = chooser_.pen();
    chooser_.move_to(start_);
  }

  void write_move(CommandId id) {
    const Point origin = id == CommandId::MoveBy ? previous_end_ : Point{};
    // The difference is taken in whole units and scaled once. At one decimal place, a pen at 125
    // and a previous end at 100 give 2.5.
    const Point to = chooser_.precision().from_units(chooser_.pen() - origin);
    out_.push_back(id, {to.x, to.y});
    move_pending_ = false;
  }

  void write_line(Point from, const Line& line, bool is_closing) {
    const Choice choice = chooser_.line_to_command(from, line);
    if (line.end == start_ && outline_ != Outline::Marked) {
      const bool is_empty = line.end == from;
      const bool is_slanted = argument_count(choice.id) == 2;
      // The close that follows the last segment draws this line instead.
      if (is_closing && (is_empty || is_slanted)) return;
      // With nothing painted along the outline, a close in mid-subpath fills the same area, and
      // the pen is back at the start for the next segment.
      if (is_slanted && outline_ == Outline::Bare) return close();
    }
    emit(choice);
  }

  bool write_arc(Point from, const Arc& arc, int halvings_left) {
    const auto [choice, stays_in_place] = chooser_.arc_to_command(from, arc);
    if (stays_in_place || halvings_left == 0) {
      emit(choice);
      return true;
    }
    // Halving adds a vertex, which would show as a marker.
    if (outline_ == Outline::Marked) return false;
    Arc first = arc;
    Arc second = arc;
    first.sweep = second.sweep = arc.sweep / 2;
    // A sweep of 6 from angle 0 becomes two sweeps of 3, from 0 and from 3. The second half keeps
    // the exact end of the whole arc, and only the point between them is computed.
    second.start_angle += first.sweep;
    first.end = second.start_point();
    return write_arc(from, first, halvings_left - 1) &&
           write_arc(first.end, second, halvings_left - 1);
  }

  void close() {
    out_.push_back(CommandId::ClosePath);
    chooser_.move_to(start_);
    just_closed_ = true;
  }

  void emit(const Choice& choice) {
    bool implicit = choice.cost.implicit;
    if (move_pending_) {
      // A line needs no letter after the move of its own kind.
      implicit = choice.id == CommandId::LineBy || choice.id == CommandId::LineTo;
      // A letterless pair after a relative move is relative too, so the kind of move must match
      // the kind of line.
      write_move(choice.id == CommandId::LineBy ? CommandId::MoveBy : CommandId::MoveTo);
    }
    std::array<double, kMaxArguments> args;
    const std::size_t count = argument_count(choice.id);
    for (std::size_t i = 0; i < count; ++i) {
      const double units = choice.units[i];
      // Flags are not counts of units: at two decimal places, a 1 would become 0.01.
      args[i] = is_flag(choice.id, i) ? units : chooser_.precision().from_units(units);
    }
    out_.push_back({choice.id, implicit, std::span(args).first(count)});
    chooser_.accept(choice);
    just_closed_ = false;
  }

  CommandChooser chooser_;
  Outline outline_;
  Path& out_;
  Point start_;
  Point previous_end_;  // In units.
  bool move_pending_ = false;
  bool just_closed_ = false;
};

}  // namespace

bool segments_to_commands(const SegmentPath& path, const CommandOptions& options, Path& out) {
  out.clear();
  CommandWriter writer(options, out);
  for (const Subpath& subpath : path.subpaths) {
    if (!writer.write(subpath, path.segments(subpath))) return false;
  }
  // Rounding can overflow for huge coordinates or digit counts, which shows only in the finished
  // numbers.
  return out.is_finite();
}

}  // namespace zuph::path
