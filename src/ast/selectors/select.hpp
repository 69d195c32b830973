#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "ast/element.hpp"
#include "ast/selectors/matchable.hpp"
#include "ast/selectors/matcher.hpp"

namespace zuph::ast {

/// The elements below a node that match a caller's list from `parse_selectors`, level by level,
/// which sees each value in its readable form (`SelectorOrigin::Caller`). Each is
/// tested only when its turn comes, and so sees the attributes that the caller has removed from
/// those before it. The tree must keep its shape meanwhile.
class Select {
 public:
  /// `root` is the scope, and is never selected itself. `selectors` is borrowed.
  Select(const Node& root, const css::SelectorList& selectors)
      : queue_(root.breadth_first()),
        selectors_(selectors),
        matcher_(&root, SelectorOrigin::Caller) {}

  std::optional<Element> next() {
    while (position_ < queue_.size()) {
      const Element element = queue_[position_++];
      if (matcher_.matches(selectors_, element)) return element;
    }
    return std::nullopt;
  }

 private:
  std::vector<Element> queue_;
  std::size_t position_ = 0;
  const css::SelectorList& selectors_;
  Matcher matcher_;
};

}  // namespace zuph::ast
