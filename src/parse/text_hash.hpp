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

}  // namespace zuph::parse
