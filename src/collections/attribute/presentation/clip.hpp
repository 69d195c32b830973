#pragma once

#include <array>
#include <optional>

#include "css/printer.hpp"
#include "parse/parser.hpp"

namespace zuph::collections {

/// The value of `clip`. A rectangle with units or `auto` among its sides is refused.
struct Clip {
  /// Top, right, bottom and left. Absent for `auto`.
  std::optional<std::array<float, 4>> rect;

  static std::optional<Clip> parse(parse::Parser& parser);
  bool operator==(const Clip&) const = default;
};

void write(const Clip& clip, css::Printer& printer);

}  // namespace zuph::collections
