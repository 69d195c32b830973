#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "css/printer.hpp"
#include "parse/parser.hpp"

namespace zuph::collections {

enum class PaintOrderKeyword : std::uint8_t { Stroke, Fill, Markers };

/// The value of `paint-order`, completed so that it holds each keyword once. `normal` by default.
struct PaintOrder {
  std::array<PaintOrderKeyword, 3> order{PaintOrderKeyword::Fill, PaintOrderKeyword::Stroke,
                                         PaintOrderKeyword::Markers};

  static std::optional<PaintOrder> parse(parse::Parser& parser);
  bool operator==(const PaintOrder&) const = default;
};

/// Writes `normal`, or all three keywords.
void write(const PaintOrder& paint_order, css::Printer& printer);

}  // namespace zuph::collections
