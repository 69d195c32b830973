#pragma once

#include <cstdint>

#include <boost/unordered/unordered_flat_map.hpp>

#include "ast/element.hpp"

namespace zuph::ast {

/// Where an element stands among its element siblings, counted from 1 at either end.
struct SiblingPosition {
  std::int64_t from_start = 1;
  std::int64_t from_end = 1;
  /// The same among those of its own name.
  std::int64_t of_type_from_start = 1;
  std::int64_t of_type_from_end = 1;
};

/// Counts all the children of a parent when first asked about one of them.
class SiblingPositions {
 public:
  SiblingPosition of(Element element);

 private:
  void count_children(Element parent);

  boost::unordered_flat_map<const Node*, SiblingPosition> positions_;
};

}  // namespace zuph::ast
