#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "collections/id_set.hpp"

namespace zuph::collections {

/// Which SVG element a name stands for.
enum class ElementId : std::uint8_t {
#define ZUPH_ELEMENT(id, local) id,
#include "collections/element/elements.inc"
#undef ZUPH_ELEMENT
  Unknown,
};

/// The number of known elements.
inline constexpr std::size_t kElementCount = index_of(ElementId::Unknown);

using ElementSet = IdSet<ElementId>;

/// The enumerator's own spelling, such as "ClipPath", by which JavaScript knows it.
std::string_view variant_name(ElementId id);

}  // namespace zuph::collections
