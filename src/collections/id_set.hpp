#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace zuph::collections {

/// `ElementId` or `AttrId`: the known names, densely numbered, then `Unknown`.
template <typename T>
concept DenseId = requires { T::Unknown; };

/// The id's row in a table.
template <DenseId Id>
constexpr std::size_t index_of(Id id) {
  return static_cast<std::size_t>(id);
}

/// A set of ids, a bit each. It can be built at compile time.
template <DenseId Id>
class IdSet {
 public:
  constexpr IdSet() = default;
  constexpr IdSet(std::initializer_list<Id> ids) {
    for (const Id id : ids) insert(id);
  }

  constexpr bool contains(Id id) const { return (words_[word(id)] & bit(id)) != 0; }
  constexpr void insert(Id id) { words_[word(id)] |= bit(id); }

 private:
  static constexpr std::size_t word(Id id) { return index_of(id) / 64; }
  static constexpr std::uint64_t bit(Id id) { return std::uint64_t{1} << index_of(id) % 64; }

  static constexpr std::size_t kWords = index_of(Id::Unknown) / 64 + 1;

  std::array<std::uint64_t, kWords> words_{};
};

}  // namespace zuph::collections
