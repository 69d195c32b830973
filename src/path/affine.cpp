#include "path/affine.hpp"

#include <numbers>

#include "path/segment.hpp"

namespace zuph::path {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

/// Rewrites the radii, rotation and sweep flag among the arguments of an arc.
void transform_arc(std::span<double> args, Point chord, const Affine& map) {
  const double rotation = args[2] * kRadiansPerDegree;
  Point radii{std::abs(args[0]), std::abs(args[1])};
  radii = std::sqrt(std::max(arc_radii_ratio(chord, radii, rotation), 1.0)) * radii;

  const Point u = map.map_vector(rotate({radii.x, 0}, rotation));
  const Point v = map.map_vector(rotate({0, radii.y}, rotation));
  // The sum and the difference of the new radii, in either order.
  const double p = std::hypot(u.x - v.y, v.x + u.y);
  const double q = std::hypot(u.x + v.y, u.y - v.x);
  args[0] = p / 2 + q / 2;
  args[1] = std::abs(p / 2 - q / 2);
  const double doubled =
      std::atan2(2 * (u.x * u.y + v.x * v.y), u.x * u.x + v.x * v.x - u.y * u.y - v.y * v.y);
  args[2] = args[0] == args[1] ? 0 : doubled / 2 / kRadiansPerDegree;
  if (std::abs(args[2]) > 80) {
    std::swap(args[0], args[1]);
    args[2] -= std::copysign(90.0, args[2]);
  }
  // A determinant, not the signs of a and d: matrix(0 1 1 0 0 0) mirrors too.
  if (map.determinant() < 0) args[4] = 1 - args[4];
}

/// The point that a horizontal or vertical line ends at, relative if the command is.
Point axis_line_end(const Command& command, Point current) {
  Point end = is_relative(command.id) ? Point{} : current;
  const bool is_horizontal =
      command.id == CommandId::HorizontalLineTo || command.id == CommandId::HorizontalLineBy;
  (is_horizontal ? end.x : end.y) = command.args[0];
  return end;
}

}  // namespace

void transform_path(const Path& path, const Affine& map, Path& out) {
  out.clear();
  Point current;
  Point subpath_start;
  // A letter is left out wherever a reader would infer it, as the reader marks what it reads.
  const auto is_implied = [&out](CommandId id) {
    return !out.empty() && id == next_implicit(out.back().id);
  };
  for (const Command command : path) {
    CommandId id = out.empty() && command.id == CommandId::MoveBy ? CommandId::MoveTo : command.id;
    if (id == CommandId::ClosePath) {
      out.push_back({id, is_implied(id), {}});
      current = subpath_start;
      continue;
    }

    const bool relative = is_relative(id);
    std::array<double, kMaxArguments> buffer{};
    std::copy(command.args.begin(), command.args.end(), buffer.begin());
    if (command.args.size() == 1) {
      const Point end = axis_line_end(command, current);
      buffer = {end.x, end.y};
      id = relative ? CommandId::LineBy : CommandId::LineTo;
    }
    const std::span args = std::span(buffer).first(argument_count(id));
    const Point last{args[args.size() - 2], args.back()};

    if (is_arc(id)) transform_arc(args, relative ? last : last - current, map);
    for (std::size_t i = is_arc(id) ? 5 : 0; i < args.size(); i += 2) {
      const Point image =
          map.map_vector({args[i], args[i + 1]}) + (relative ? Point{} : map.origin);
      args[i] = image.x;
      args[i + 1] = image.y;
    }
    out.push_back({id, is_implied(id), args});
    current = relative ? current + last : last;
    if (is_move(id)) subpath_start = current;
  }
}

}  // namespace zuph::path
