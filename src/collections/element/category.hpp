#pragma once

#include <cstdint>

#include "collections/bit_flags.hpp"

namespace zuph::collections {

/// A set of the categories into which SVG sorts its elements. JavaScript sees these values.
enum class ElementCategory : std::uint32_t {
  None = 0,
  Animation = 1U << 0,
  BasicShape = 1U << 1,
  Container = 1U << 2,
  Descriptive = 1U << 3,
  FilterPrimitive = 1U << 4,
  Gradient = 1U << 5,
  Graphics = 1U << 6,
  GraphicsReferencing = 1U << 7,
  LightSource = 1U << 8,
  NeverRendered = 1U << 9,
  PaintServer = 1U << 10,
  Renderable = 1U << 11,
  Shape = 1U << 12,
  Structural = 1U << 13,
  StructurallyExternal = 1U << 14,
  TextContent = 1U << 15,
  TextContentChild = 1U << 16,
  TransferFunction = 1U << 17,
  Uncategorised = 1U << 18,
  /// As permitted children: every element, even one that is in no category.
  Any = (1U << 19) - 1,
};

template <>
inline constexpr bool kIsBitFlags<ElementCategory> = true;

}  // namespace zuph::collections
