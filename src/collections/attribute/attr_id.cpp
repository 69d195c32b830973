/*
 * Derives the columns for groups, flags and spellings from `kAttrTable` at compile time, so that
 * lookups by id merely index an array, whose last slot answers for `Unknown`.
 */
#include "collections/attribute/attr_id.hpp"

#include "collections/attribute/attr_table.hpp"

namespace zuph::collections {

constexpr std::array<AttributeGroup, kAttrCount + 1> detail::kAttrGroups =
    attr_column([](const AttrRow& row) { return row.groups; });

constexpr std::array<AttrFlags, kAttrCount + 1> detail::kAttrFlags =
    attr_column([](const AttrRow& row) { return row.flags; });

std::string_view variant_name(AttrId id) {
  static constexpr auto kNames = attr_column([](const AttrRow& row) { return row.variant; });
  return kNames[index_of(id)];
}

}  // namespace zuph::collections
