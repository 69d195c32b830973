#pragma once

#include <cstdint>

#include "collections/bit_flags.hpp"

namespace zuph::collections {

/// A set of the groups by which SVG's elements permit attributes. JavaScript sees these values.
enum class AttributeGroup : std::uint32_t {
  None = 0,
  AnimationAddition = 1U << 0,
  AnimationAttributeTarget = 1U << 1,
  AnimationEvent = 1U << 2,
  AnimationTargetElement = 1U << 3,
  AnimationTiming = 1U << 4,
  AnimationValue = 1U << 5,
  Aria = 1U << 6,
  ConditionalProcessing = 1U << 7,
  Core = 1U << 8,
  DocumentEvent = 1U << 9,
  DocumentElementEvent = 1U << 10,
  FilterPrimitive = 1U << 11,
  GraphicalEvent = 1U << 12,
  GlobalEvent = 1U << 13,
  Presentation = 1U << 14,
  TransferFunction = 1U << 15,
  XLink = 1U << 16,
  /// Every event handler.
  Event = AnimationEvent | DocumentEvent | DocumentElementEvent | GraphicalEvent | GlobalEvent,
  Any = (1U << 17) - 1,
};

/// Whether an attribute is deprecated, and whether descendants inherit it. Some presentation
/// attributes, such as `stop-color`, carry neither of the last two flags.
enum class AttrFlags : std::uint8_t {
  None = 0,
  DeprecatedSafe = 1U << 0,
  DeprecatedUnsafe = 1U << 1,
  Inheritable = 1U << 2,
  NonInheritable = 1U << 3,
};

template <>
inline constexpr bool kIsBitFlags<AttributeGroup> = true;
template <>
inline constexpr bool kIsBitFlags<AttrFlags> = true;

}  // namespace zuph::collections
