#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "collections/attribute/group.hpp"
#include "collections/id_set.hpp"

namespace zuph::collections {

/// What an attribute means. One written name can have several ids: `x` is `XGeometry` on `rect`
/// and `XText` on `text`.
enum class AttrId : std::uint16_t {
#define ZUPH_ATTR(id, prefix, local, groups, flags) id,
#include "collections/attribute/attributes.inc"
#undef ZUPH_ATTR
  Unknown,
};

/// The number of known attributes.
inline constexpr std::size_t kAttrCount = index_of(AttrId::Unknown);

using AttrSet = IdSet<AttrId>;

namespace detail {
extern const std::array<AttributeGroup, kAttrCount + 1> kAttrGroups;
extern const std::array<AttrFlags, kAttrCount + 1> kAttrFlags;
}  // namespace detail

/// The groups that the attribute is in; none for an unknown one.
inline AttributeGroup attribute_group(AttrId id) { return detail::kAttrGroups[index_of(id)]; }

/// Whether the attribute is in at least one of `groups`.
inline bool in_group(AttrId id, AttributeGroup groups) {
  return intersects(attribute_group(id), groups);
}

/// Whether the attribute carries at least one of `flags`.
inline bool has_flag(AttrId id, AttrFlags flags) {
  return intersects(detail::kAttrFlags[index_of(id)], flags);
}

/// The enumerator's own spelling, such as "StrokeWidth", by which JavaScript knows it.
std::string_view variant_name(AttrId id);

}  // namespace zuph::collections
