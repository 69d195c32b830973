#pragma once

#include <optional>
#include <variant>

#include "css/keyword.hpp"
#include "css/printer.hpp"
#include "css/values/length.hpp"
#include "parse/arena.hpp"
#include "parse/parser.hpp"

namespace zuph::collections {

/// The value of `baseline-shift`.
struct BaselineShift {
  std::variant<css::Keyword, css::Percentage, css::LengthValue> value;

  static std::optional<BaselineShift> parse(parse::Parser& parser, parse::Arena& arena);
  bool operator==(const BaselineShift&) const = default;
};

/// Writes `baseline` as the shorter `0`. A length keeps its unit, px included.
void write(const BaselineShift& shift, css::Printer& printer);

}  // namespace zuph::collections
