#pragma once

#include <optional>

#include "css/values/length.hpp"
#include "css/printer.hpp"
#include "parse/parser.hpp"

namespace zuph::collections {

/// The value of `kerning`.
struct Kerning {
  /// Absent for `auto`.
  std::optional<css::LengthPercentage> length;

  static std::optional<Kerning> parse(parse::Parser& parser);
  bool operator==(const Kerning&) const = default;
};

void write(const Kerning& kerning, css::Printer& out);

}  // namespace zuph::collections
