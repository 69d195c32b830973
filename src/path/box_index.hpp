#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "parse/function_ref.hpp"
#include "path/point.hpp"

namespace zuph::path {

/// Finite boxes, numbered from 0 as they are added, that can be searched by place. They go into an
/// R-tree only when a search finds too many to scan, so small and unsearched sets cost little.
class BoxIndex {
 public:
  BoxIndex();
  ~BoxIndex();
  BoxIndex(BoxIndex&&) noexcept;
  BoxIndex& operator=(BoxIndex&&) noexcept;

  void add(const BoundingBox& box) { boxes_.push_back(box); }
  void clear();
  const BoundingBox& operator[](std::size_t number) const { return boxes_[number]; }

  /// Whether `test` accepts any box that meets or touches `area`. Stops at the first that it does.
  bool any_meeting(const BoundingBox& area, parse::FunctionRef<bool(std::size_t)> test);

 private:
  struct Tree;

  void plant();

  std::vector<BoundingBox> boxes_;
  std::size_t planted_ = 0;  // How many of the boxes are in the tree.
  std::unique_ptr<Tree> tree_;
};

}  // namespace zuph::path
