/*
 * Finds the boxes that meet an area, by a plain scan of the newest ones and an R-tree for the
 * rest. `planted_` divides the two: boxes numbered below it are in the tree. Queries move the
 * waiting boxes over once too many have gathered, so a small index never builds a tree.
 */
#include "path/box_index.hpp"

#include <utility>

#include <boost/geometry/algorithms/intersects.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/geometry/strategies/strategies.hpp>

namespace zuph::path {
namespace {

namespace geometry = boost::geometry;

using TreeBox = geometry::model::box<geometry::model::point<double, 2, geometry::cs::cartesian>>;
using TreeEntry = std::pair<TreeBox, std::size_t>;

constexpr std::size_t kMostScanned = 64;

/// The tree compares areas, which must not overflow. Clamping only makes more boxes meet.
TreeBox to_tree_box(const BoundingBox& box) {
  const auto clamped = [](double value) { return std::clamp(value, -1e100, 1e100); };
  return {{clamped(box.min.x), clamped(box.min.y)}, {clamped(box.max.x), clamped(box.max.y)}};
}

// Boxes that only touch meet as well.
bool meet(const BoundingBox& a, const BoundingBox& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

}  // namespace

struct BoxIndex::Tree : geometry::index::rtree<TreeEntry, geometry::index::quadratic<16>> {
  using rtree::rtree;
};

// These are defined here because destroying `tree_` needs the complete `Tree`.
BoxIndex::BoxIndex() = default;
BoxIndex::~BoxIndex() = default;
BoxIndex::BoxIndex(BoxIndex&&) noexcept = default;
BoxIndex& BoxIndex::operator=(BoxIndex&&) noexcept = default;

void BoxIndex::clear() {
  boxes_.clear();
  // Left at 100, say, it would keep new boxes with lower numbers from being either scanned or
  // planted.
  planted_ = 0;
  tree_.reset();
}

void BoxIndex::plant() {
  std::vector<TreeEntry> entries;
  for (; planted_ < boxes_.size(); ++planted_) {
    entries.emplace_back(to_tree_box(boxes_[planted_]), planted_);
  }
  if (tree_) return tree_->insert(entries.begin(), entries.end());
  // Building from the whole range at once lets Boost pack the tree, which is faster than single
  // inserts.
  tree_ = std::make_unique<Tree>(entries.begin(), entries.end());
}

bool BoxIndex::any_meeting(const BoundingBox& area, parse::FunctionRef<bool(std::size_t)> test) {
  if (boxes_.size() - planted_ > kMostScanned) plant();
  for (std::size_t number = planted_; number < boxes_.size(); ++number) {
    if (meet(boxes_[number], area) && test(number)) return true;
  }
  return tree_ && std::any_of(tree_->qbegin(geometry::index::intersects(to_tree_box(area))),
                              tree_->qend(), [&](const TreeEntry& entry) {
                                // The tree holds clamped boxes, so the exact ones decide before
                                // `test` is called. Hits come in the tree's order, not by number.
                                return meet(boxes_[entry.second], area) && test(entry.second);
                              });
}

}  // namespace zuph::path
