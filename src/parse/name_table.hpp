#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "parse/characters.hpp"

namespace zuph::parse {

/// A hash table, built at compile time, from each of a fixed list of names to its position in the
/// list. Of equal names the first is found.
template <std::size_t N>
class NameTable {
 public:
  constexpr explicit NameTable(const std::array<std::string_view, N>& names) : names_(names) {
    slots_.fill(kEmpty);
    for (std::size_t index = 0; index < N; ++index) {
      if (find(names[index])) continue;
      std::size_t slot = first_slot(names[index]);
      while (slots_[slot] != kEmpty) slot = (slot + 1) % kSlots;
      slots_[slot] = static_cast<std::uint16_t>(index);
    }
  }

  constexpr std::optional<std::size_t> find(std::string_view name) const noexcept {
    return probe(name, [](std::string_view a, std::string_view b) { return a == b; });
  }

  constexpr std::optional<std::size_t> find_ignoring_case(std::string_view name) const noexcept {
    return probe(name, [](std::string_view a, std::string_view b) {
      return a == b || equals_ignoring_case(a, b);
    });
  }

  constexpr std::string_view operator[](std::size_t index) const noexcept { return names_[index]; }

 private:
  static constexpr std::size_t kSlots = std::bit_ceil(N * 4);
  static constexpr std::uint16_t kEmpty = 0xffff;

  // Samples four bytes, whatever the length, and is blind to ASCII case.
  static constexpr std::size_t first_slot(std::string_view name) noexcept {
    const std::size_t size = name.size();
    if (size == 0) return 0;
    std::uint64_t key = size;
    for (const std::size_t at : {std::size_t{0}, size / 2, (size - 1) * 3 / 4, size - 1}) {
      key = key << 8 | static_cast<unsigned char>(name[at] | 0x20);
    }
    return (key * 0x9e3779b97f4a7c15) >> (64 - std::countr_zero(kSlots));
  }

  template <class Equal>
  constexpr std::optional<std::size_t> probe(std::string_view name, Equal equal) const noexcept {
    for (std::size_t slot = first_slot(name); slots_[slot] != kEmpty; slot = (slot + 1) % kSlots) {
      if (equal(names_[slots_[slot]], name)) return slots_[slot];
    }
    return std::nullopt;
  }

  std::array<std::string_view, N> names_;
  std::array<std::uint16_t, kSlots> slots_{};
};

}  // namespace zuph::parse
