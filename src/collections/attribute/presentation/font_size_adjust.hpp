#pragma once

#include <optional>

#include "css/printer.hpp"
#include "parse/parser.hpp"

namespace zuph::collections {

/// The value of `font-size-adjust`.
struct FontSizeAdjust {
  /// Absent for `none`.
  std::optional<float> aspect;

  static std::optional<FontSizeAdjust> parse(parse::Parser& parser);
  bool operator==(const FontSizeAdjust&) const = default;
};

void write(const FontSizeAdjust& adjust, css::Printer& printer);

}  // namespace zuph::collections
