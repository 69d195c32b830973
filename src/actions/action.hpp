#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuph::actions {

// clang-format off
/// The editing operations.
enum class ActionKind : std::uint8_t {
  About, Copy, Attr, Class, Paste, PathIntersect, PathUnion, PathSubtract, PathXor, Style, Matrix,
  Translate, Scale, Rotate, SkewX, SkewY, Insert, InsertNS, Duplicate, Wrap, Clone, AnchorLink,
  Group, Delete, Flatten, Front, Push, Pull, Back, StepIn, StepOut, Forget, Select, SelectMore,
  FirstChild, PreviousSibling, NextSibling, LastChild, Parent, Deselect,
};
// clang-format on

inline constexpr std::size_t kActionCount = static_cast<std::size_t>(ActionKind::Deselect) + 1;

/// How an operation is named, in the history and in JavaScript, and what it takes.
struct Signature {
  std::string_view name;
  std::size_t texts = 0;
  std::size_t numbers = 0;
  /// Further numbers, of which all are given or none.
  std::size_t optional_numbers = 0;
};

const Signature& signature(ActionKind kind);

/// The operation of that name. Case matters.
std::optional<ActionKind> find_action(std::string_view name);

/// An operation with its arguments, which must be as many as its `Signature` says.
struct Action {
  ActionKind kind = ActionKind::About;
  std::vector<std::string> texts{};
  std::vector<float> numbers{};

  bool operator==(const Action&) const = default;
};

}  // namespace zuph::actions
