/*
 * Numbers all element children of a parent in two passes and keeps the result, so that later
 * questions about its children need only a look-up. Kept positions are not renewed when children
 * come or go.
 */
#include "ast/selectors/sibling_positions.hpp"

#include "parse/text_map.hpp"

namespace zuph::ast {

SiblingPosition SiblingPositions::of(Element element) {
  const auto parent = element.parent_element();
  // Without a parent element, every position is 1, as for an only child.
  if (!parent) return {};
  if (!positions_.contains(&element.node())) count_children(*parent);
  return positions_[&element.node()];
}

void SiblingPositions::count_children(Element parent) {
  parse::TextMap<parse::TextMap<std::int64_t>> counts;
  const auto count_of_type = [&](Element child) -> std::int64_t& {
    return counts[child.name().prefix().ns().uri()][child.name().local_name()];
  };

  std::int64_t count = 0;
  for (const Element child : parent.child_elements()) {
    SiblingPosition& position = positions_[&child.node()];
    position.from_start = ++count;
    position.of_type_from_start = ++count_of_type(child);
  }
  for (const Element child : parent.child_elements()) {
    SiblingPosition& position = positions_[&child.node()];
    // The first pass left the totals in the counters, so counting down gives `a b a` the places 3,
    // 2, 1 from the end, and 2, 1, 1 within their types.
    position.from_end = count--;
    position.of_type_from_end = count_of_type(child)--;
  }
}

}  // namespace zuph::ast
