#pragma once

#include <compare>
#include <cstddef>
#include <string>

#include "collections/name/atom.hpp"
#include "collections/name/prefix.hpp"

namespace zuph::collections {

/// A name as written, with the namespace of its prefix.
struct QualName {
  Prefix prefix;
  Atom local;

  /// The same meaning: namespace and local name, whatever the prefix texts.
  constexpr bool operator==(const QualName& other) const {
    return local == other.local && prefix.ns_eq(other.prefix.ns());
  }

  /// Orders by spelling alone: prefix text (none first), then local name.
  constexpr std::strong_ordering cmp(const QualName& other) const {
    const std::strong_ordering by_prefix = prefix.cmp(other.prefix);
    return std::is_neq(by_prefix) ? by_prefix : local <=> other.local;
  }

  /// The length of the written name in bytes.
  constexpr std::size_t len() const {
    return prefix.value().empty() ? local.size() : prefix.value().size() + 1 + local.size();
  }

  /// Appends `prefix:local`, or the local name alone.
  void append_to(std::string& out) const {
    if (!prefix.value().empty()) out.append(prefix.value()).push_back(':');
    out.append(local);
  }
};

}  // namespace zuph::collections
