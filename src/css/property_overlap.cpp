#include "css/property_overlap.hpp"

#include <algorithm>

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

bool covers(std::string_view wide, std::string_view narrow) {
  if (narrow.size() > wide.size() && narrow[wide.size()] == '-' && narrow.starts_with(wide)) {
    return std::find(std::begin(kPrefixShorthands), std::end(kPrefixShorthands), wide) !=
           std::end(kPrefixShorthands);
  }
  return wide == "all" || std::find(std::begin(kCovers), std::end(kCovers),
                                    std::pair(wide, narrow)) != std::end(kCovers);
}

}  // namespace

bool properties_overlap(std::string_view a, std::string_view b) {
  if (a.starts_with('-')) a = without_vendor_prefix(a);
  if (b.starts_with('-')) b = without_vendor_prefix(b);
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
