#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ast/element.hpp"
#include "css/selector/selector.hpp"
#include "parse/function_ref.hpp"
#include "parse/text_map.hpp"

namespace zuph::ast {

/// Narrows many selectors down to the few that are worth testing on an element. Each is filed
/// under one id, class or type that it demands: of the element or, when that would crowd a bucket
/// (`#a path`, `#b path`, ...), of an ancestor. `[name=value]` counts as such a name.
class SelectorIndex {
 public:
  /// Files any selector, matchable or not, under a number of the caller's. Borrows its names.
  void add(const css::Selector& selector, std::size_t entry);

  /// Calls `visit` once with the entry of each selector that may match `element`, and with some
  /// that do not, in no useful order. Allocates nothing. `visit` must not use the index.
  void visit_candidates(Element element, parse::FunctionRef<void(std::size_t)> visit);

 private:
  struct Bucket {
    std::vector<std::size_t> entries;
    /// The last look-up that met it: `class="a a"` meets one bucket twice.
    std::uint64_t look_up = 0;
  };

  struct Buckets {
    parse::TextMap<Bucket> ids;
    parse::TextMap<Bucket> classes;
    parse::TextMap<Bucket> types;
    /// By attribute name, then value, for `[name=value]`. Nodes, since places point into them.
    std::unordered_map<std::string_view, parse::TextMap<Bucket>, parse::TextHash> values;

    bool empty() const { return ids.empty() && classes.empty() && types.empty() && values.empty(); }
  };

  /// A bucket that need not exist yet. Without a map, it is the one that every element looks in.
  struct Place {
    parse::TextMap<Bucket>* map = nullptr;
    std::string_view name;
  };

  static Place place_of(const css::Component& component, Buckets& buckets);
  Place place_by_ancestor(const css::Selector& selector, Place place);
  std::size_t crowd(const Place& place) const;
  void visit_buckets(Buckets& buckets, Element element,
                     parse::FunctionRef<void(std::size_t)> visit) const;

  Buckets by_subject_;
  Buckets by_ancestor_;
  std::vector<std::size_t> unkeyed_;
  std::uint64_t look_ups_ = 0;
};

}  // namespace zuph::ast
