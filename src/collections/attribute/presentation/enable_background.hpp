#pragma once

#include <array>
#include <optional>

#include "css/printer.hpp"
#include "parse/parser.hpp"

namespace zuph::collections {

/// The value of `enable-background`. A plain `new` by default.
struct EnableBackground {
  bool accumulate = false;
  /// The x, y, width and height that may follow `new`.
  std::optional<std::array<float, 4>> rect;

  static std::optional<EnableBackground> parse(parse::Parser& parser);
  bool operator==(const EnableBackground&) const = default;
};

void write(const EnableBackground& background, css::Printer& printer);

}  // namespace zuph::collections
