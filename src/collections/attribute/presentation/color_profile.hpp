#pragma once

#include <optional>
#include <string_view>

#include "css/printer.hpp"
#include "css/values/url.hpp"
#include "parse/arena.hpp"
#include "parse/parser.hpp"

namespace zuph::collections {

/// The value of `color-profile`.
struct ColorProfile {
  /// `auto`, `sRGB` in that spelling, or the name or `url()` of a profile as it was written.
  std::string_view text;

  static std::optional<ColorProfile> parse(parse::Parser& parser);
  bool operator==(const ColorProfile&) const = default;
};

void write(const ColorProfile& profile, css::Printer& printer);

/// Visits a profile that is a `url()`. Only a changed URL is written again; `arena` keeps it.
void visit_urls(ColorProfile& profile, parse::Arena& arena, css::UrlVisitor visitor);

}  // namespace zuph::collections
