/*
 * Translates between property names and `PropertyId` through one table. A name's place in the
 * table is the number of its id, so both directions are a lookup and a cast. Names outside the
 * table share `Other`, and their callers have to keep the name itself.
 */
#include "css/property.hpp"

#include "parse/name_table.hpp"

namespace zuph::css {
namespace {

// The order must be that of the members of `PropertyId`: `clip-path` is 0, `clip-rule` is 1,
// `color` is 2. A name added or moved here without the same change there would give every property
// after it the wrong id. The names are in lower case, which is why `named` lowers an unknown name
// before it asks again.
constexpr parse::NameTable<kTypedPropertyCount> kNames(
    std::to_array<std::string_view>({"clip-path",
                                     "clip-rule",
                                     "color",
                                     "color-interpolation",
                                     "color-interpolation-filters",
                                     "color-rendering",
                                     "cursor",
                                     "direction",
                                     "display",
                                     "fill",
                                     "fill-opacity",
                                     "fill-rule",
                                     "filter",
                                     "font",
                                     "font-family",
                                     "font-size",
                                     "font-stretch",
                                     "font-style",
                                     "font-weight",
                                     "image-rendering",
                                     "letter-spacing",
                                     "marker",
                                     "marker-end",
                                     "marker-mid",
                                     "marker-start",
                                     "mask",
                                     "opacity",
                                     "overflow",
                                     "shape-rendering",
                                     "stroke",
                                     "stroke-dasharray",
                                     "stroke-dashoffset",
                                     "stroke-linecap",
                                     "stroke-linejoin",
                                     "stroke-miterlimit",
                                     "stroke-opacity",
                                     "stroke-width",
                                     "text-decoration",
                                     "text-rendering",
                                     "transform",
                                     "transform-origin",
                                     "unicode-bidi",
                                     "visibility",
                                     "word-spacing"}));

}  // namespace

PropertyId find_property(std::string_view name) {
  // A name that is not found gets the number just past the last typed one, which is `Other`.
  // Arrays and bitsets of `kTypedPropertyCount` places therefore have none for it, and code that
  // indexes them by id must deal with `Other` first.
  return static_cast<PropertyId>(kNames.find(name).value_or(kTypedPropertyCount));
}

std::string_view name_of(PropertyId id) {
  // `Other` would index past the end of the table, so it gets an empty name.
  return id == PropertyId::Other ? std::string_view() : kNames[static_cast<std::size_t>(id)];
}

std::string_view without_vendor_prefix(std::string_view name) {
  // At most one prefix is removed: `-webkit-mask` gives `mask`. The match is exact, so the name
  // should already be in lower case. A custom property such as `--webkit-a` begins with two
  // hyphens and comes back whole. The result is a view into the same text as `name`.
  for (const std::string_view prefix : {"-webkit-", "-moz-", "-ms-", "-o-"}) {
    if (name.starts_with(prefix)) return name.substr(prefix.size());
  }
  return name;
}

}  // namespace zuph::css
