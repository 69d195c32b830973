/*
 * Keeps one constant table of what each action is called and how many arguments it takes, and
 * looks it up both ways, from kind to entry and from name to kind. Both ways rely on a row's index
 * being the value of its enumerator, so a change to the order or number of rows must go along with
 * the same change in ActionKind. A row missing at the end would still compile, as an entry with an
 * empty name.
 */
#include "actions/action.hpp"

#include <array>

namespace zuph::actions {
namespace {

/// In the order of `ActionKind`.
constexpr std::array<Signature, kActionCount> kSignatures{{
    {"About"},
    {"Copy"},
    {.name = "Attr", .texts = 2},
    {.name = "Class", .texts = 1},
    {"Paste"},
    {"PathIntersect"},
    {"PathUnion"},
    {"PathSubtract"},
    {"PathXor"},
    {.name = "Style", .texts = 2},
    {.name = "Matrix", .numbers = 6},
    {.name = "Translate", .numbers = 1, .optional_numbers = 1},
    {.name = "Scale", .numbers = 1, .optional_numbers = 1},
    {.name = "Rotate", .numbers = 1, .optional_numbers = 2},
    {.name = "SkewX", .numbers = 1},
    {.name = "SkewY", .numbers = 1},
    {.name = "Insert", .texts = 1},
    {.name = "InsertNS", .texts = 2},
    {"Duplicate"},
    {.name = "Wrap", .texts = 1},
    {"Clone"},
    {.name = "AnchorLink", .texts = 1},
    {"Group"},
    {"Delete"},
    {"Flatten"},
    {"Front"},
    {"Push"},
    {"Pull"},
    {"Back"},
    {"StepIn"},
    {"StepOut"},
    {"Forget"},
    {.name = "Select", .texts = 1},
    {.name = "SelectMore", .texts = 1},
    {"FirstChild"},
    {"PreviousSibling"},
    {"NextSibling"},
    {"LastChild"},
    {"Parent"},
    {"Deselect"},
}};

}  // namespace

const Signature& signature(ActionKind kind) { return kSignatures[static_cast<std::size_t>(kind)]; }

// Compares names exactly: "Copy" is found at index 1 and gives ActionKind::Copy, while "copy"
// gives nothing.
std::optional<ActionKind> find_action(std::string_view name) {
  for (std::size_t index = 0; index < kActionCount; ++index) {
    if (kSignatures[index].name == name) return static_cast<ActionKind>(index);
  }
  return std::nullopt;
}

}  // namespace zuph::actions
