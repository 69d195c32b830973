#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "collections/attribute/attr_id.hpp"
#include "collections/attribute/group.hpp"
#include "collections/name/prefix.hpp"

namespace zuph::collections {

/// A row of attributes.inc.
struct AttrRow {
  AttrId id;
  std::string_view variant;
  Prefix::Kind prefix;
  Atom local;
  AttributeGroup groups;
  AttrFlags flags;
};

/// Every attribute by index, `Unknown` last. For deriving other tables at compile time: it is
/// slow to compile, so headers do not include it.
inline constexpr auto kAttrTable = [] {
  using enum AttributeGroup;
  using AttrFlags::DeprecatedSafe, AttrFlags::DeprecatedUnsafe;
  using AttrFlags::Inheritable, AttrFlags::NonInheritable;
  return std::array<AttrRow, kAttrCount + 1>{{
#define ZUPH_ATTR(id, prefix, local, groups, flags) \
  {AttrId::id, #id, Prefix::prefix, local, groups, flags},
#include "collections/attribute/attributes.inc"
#undef ZUPH_ATTR
      {AttrId::Unknown, "Unknown", Prefix::SVG, "", {}, {}},
  }};
}();

/// What `column` gives for each row of `kAttrTable`.
template <typename Column>
constexpr auto attr_column(Column column) {
  return [&]<std::size_t... kIndex>(std::index_sequence<kIndex...>) {
    return std::array<decltype(column(kAttrTable[0])), kAttrTable.size()>{
        column(kAttrTable[kIndex])...};
  }(std::make_index_sequence<kAttrTable.size()>());
}

}  // namespace zuph::collections
