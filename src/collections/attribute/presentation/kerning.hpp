/*
 * Declares a kerning value as an optional length, with its parser, writer and comparison.
 */
#pragma once

#include <optional>

#include "css/printer.hpp"
#include "css/values/length.hpp"
#include "parse/arena.hpp"
#include "parse/parser.hpp"

namespace zuph::collections {

/// The value of `kerning`.
struct Kerning {
  /// Absent for `auto`.
  std::optional<css::LengthPercentage> length;

  // Consumes all the remaining text unless it starts with `auto`, and returns nothing if that text
  // is no length.
  static std::optional<Kerning> parse(parse::Parser& parser, parse::Arena& arena);
  bool operator==(const Kerning&) const = default;
};

void write(const Kerning& kerning, css::Printer& printer);

}  // namespace zuph::collections
