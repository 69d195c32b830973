/*
 * Spells an id by using it as an index into names expanded from `elements.inc`, like the enum.
 */
#include "collections/element/element_id.hpp"

namespace zuph::collections {

std::string_view variant_name(ElementId id) {
  static constexpr std::string_view kNames[] = {
#define ZUPH_ELEMENT(id, local) #id,
#include "collections/element/elements.inc"
#undef ZUPH_ELEMENT
      "Unknown",
  };
  return kNames[index_of(id)];
}

}  // namespace zuph::collections
