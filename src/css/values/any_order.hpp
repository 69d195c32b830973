#pragma once

#include <cstddef>
#include <optional>
#include <utility>

namespace zuph::css {

/// The `||` of CSS grammars: runs each of `parts`, functions that tell whether they read
/// something, until it has read once or none reads any more. Of two that could, the earlier
/// reads. Returns how many did.
template <class... Parts>
int parse_in_any_order(Parts... parts) {
  bool done[sizeof...(Parts)] = {};
  for (int count = 0;; ++count) {
    std::size_t next = 0;
    const auto read = [&](auto& part) {
      bool& part_done = done[next++];
      if (part_done) return false;
      part_done = part();
      return part_done;
    };
    if (!(read(parts) || ...)) return count;
  }
}

/// Stores what a reader gave, if anything, and tells whether it did.
template <class Target, class T>
bool assign(Target& target, std::optional<T> value) {
  // NOLINTNEXTLINE(bugprone-optional-value-conversion): some targets are optionals themselves.
  if (value) target = std::move(*value);
  return value.has_value();
}

}  // namespace zuph::css
