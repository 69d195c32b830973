#include "css/property_overlap.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace zuph::css {
namespace {

/// The shorthands whose longhands all begin with their name and a hyphen. `fill`, `stroke`,
/// `color`, `clip` and `transform` look the same, but are not shorthands.
constexpr std::string_view kPrefixShorthands[] = {
    "animation",  "background", "border",          "flex",       "font",        "grid",
    "list-style", "margin",     "marker",          "mask",       "offset",      "outline",
    "overflow",   "padding",    "text-decoration", "transition", "white-space",
};

/// The other pairs of which the first changes the second. The four that move an element do not
/// set `transform`, but they combine with it.
constexpr std::pair<std::string_view, std::string_view> kCovers[] = {
    {"font", "line-height"},
    {"vertical-align", "alignment-baseline"},
    {"vertical-align", "baseline-shift"},
    {"translate", "transform"},
    {"rotate", "transform"},
    {"scale", "transform"},
    {"offset", "transform"},
    {"offset-path", "transform"},
};

constexpr std::size_t kLetters = 26;

/// The first letter's place in the alphabet, or one place for everything else.
constexpr std::size_t initial_of(std::string_view name) {
  return name.empty() ? kLetters : std::min(static_cast<std::size_t>(name.front() - 'a'), kLetters);
}

/// For each initial, a bit for every initial that an overlapping name may have, `all` aside. The
/// cascade compares each name with a whole `style`, and this settles nearly every pair.
constexpr auto kRelatedInitials = [] {
  std::array<std::uint32_t, kLetters + 1> related{};
  for (std::size_t initial = 0; initial < related.size(); ++initial)
    related[initial] = 1U << initial;
  for (const auto& [wide, narrow] : kCovers) {
    related[initial_of(wide)] |= 1U << initial_of(narrow);
    related[initial_of(narrow)] |= 1U << initial_of(wide);
  }
  return related;
}();

bool covers(std::string_view wide, std::string_view narrow) {
  if (narrow.size() > wide.size() && narrow[wide.size()] == '-' && narrow.starts_with(wide)) {
    return std::find(std::begin(kPrefixShorthands), std::end(kPrefixShorthands), wide) !=
           std::end(kPrefixShorthands);
  }
  return std::find(std::begin(kCovers), std::end(kCovers), std::pair(wide, narrow)) !=
         std::end(kCovers);
}

}  // namespace

bool properties_overlap(std::string_view a, std::string_view b) {
  if (a.starts_with('-')) a = without_vendor_prefix(a);
  if (b.starts_with('-')) b = without_vendor_prefix(b);
  if (a == "all" || b == "all") return true;
  if ((kRelatedInitials[initial_of(a)] >> initial_of(b) & 1) == 0) return false;
  return a == b || covers(a, b) || covers(b, a);
}

bool may_set(const DeclarationBlock& block, std::string_view property) {
  const auto overlaps = [property](const Declaration& declaration) {
    return properties_overlap(declaration.name, property);
  };
  return std::any_of(block.normal.begin(), block.normal.end(), overlaps) ||
         std::any_of(block.important.begin(), block.important.end(), overlaps);
}

}  // namespace zuph::css
