#pragma once

#include <cstddef>
#include <string_view>

namespace zuph::parse {

/// Hashes document text under a random seed, so that no document can be written to collide.
struct TextHash {
  using is_avalanching = void;
  using is_transparent = void;

  std::size_t operator()(std::string_view text) const noexcept;
};

/// Folds one more part of a key into its hash.
constexpr void mix_hash(std::size_t& hash, std::size_t part) {
  hash ^= part + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2);
}

}  // namespace zuph::parse
