#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace zuph::path {

/// The kind of a path command. `...To` takes absolute coordinates, `...By` relative ones.
enum class CommandId : std::uint8_t {
  MoveTo,
  MoveBy,
  ClosePath,
  LineTo,
  LineBy,
  HorizontalLineTo,
  HorizontalLineBy,
  VerticalLineTo,
  VerticalLineBy,
  CubicTo,
  CubicBy,
  SmoothCubicTo,
  SmoothCubicBy,
  QuadraticTo,
  QuadraticBy,
  SmoothQuadraticTo,
  SmoothQuadraticBy,
  ArcTo,
  ArcBy,
};

/// The letter of each `CommandId`.
inline constexpr std::string_view kLetters = "MmZLlHhVvCcSsQqTtAa";

/// The number of arguments of each `CommandId`.
inline constexpr std::array<std::uint8_t, kLetters.size()> kArgumentCounts = {
    2, 2, 0, 2, 2, 1, 1, 1, 1, 6, 6, 4, 4, 4, 4, 2, 2, 7, 7};

/// No command has more arguments than an arc.
inline constexpr std::size_t kMaxArguments = 7;

constexpr char letter(CommandId id) { return kLetters[static_cast<std::size_t>(id)]; }

constexpr std::size_t argument_count(CommandId id) {
  return kArgumentCounts[static_cast<std::size_t>(id)];
}

constexpr bool is_relative(CommandId id) { return letter(id) >= 'a'; }
constexpr bool is_move(CommandId id) { return id == CommandId::MoveTo || id == CommandId::MoveBy; }
constexpr bool is_arc(CommandId id) { return id == CommandId::ArcTo || id == CommandId::ArcBy; }

/// Whether argument `index` of a command is the large-arc or the sweep flag.
constexpr bool is_flag(CommandId id, std::size_t index) {
  return is_arc(id) && (index == 3 || index == 4);
}

/// The kind that a command written without a letter has after one of kind `id`.
constexpr CommandId next_implicit(CommandId id) {
  if (id == CommandId::MoveTo) return CommandId::LineTo;
  if (id == CommandId::MoveBy) return CommandId::LineBy;
  return id;
}

/// A view of one command of a `Path`, valid until that path changes.
struct Command {
  CommandId id;
  /// Whether its letter is left out. The printer honours this only where a reader can infer it.
  bool implicit;
  /// In the order of the SVG path grammar; arc flags are 0 or 1.
  std::span<const double> args;
};

}  // namespace zuph::path
