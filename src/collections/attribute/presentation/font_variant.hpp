#pragma once

#include <cstdint>
#include <optional>

#include "css/printer.hpp"
#include "parse/parser.hpp"

namespace zuph::collections {

/// The value of `font-variant`: `normal`, `none`, or at most one keyword from each of the groups
/// of CSS Fonts 4 (ligatures, caps, numeric, East Asian, position, emoji).
struct FontVariant {
  /// One bit for each keyword, in the order in which they are written. Zero for a blank text.
  std::uint64_t keywords = 0;

  static std::optional<FontVariant> parse(parse::Parser& parser);
  bool operator==(const FontVariant&) const = default;
};

void write(const FontVariant& variant, css::Printer& printer);

}  // namespace zuph::collections
