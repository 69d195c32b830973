#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace zuph::xml {

/// The first byte of [at, end) that `stops`, or `end`; sixteen bytes are tested at a time.
///
/// `stops` is a generic lambda made of comparisons joined by `|` and `&`, so that it applies to a
/// vector as well as to one byte. Bytes are signed: `c < ' '` also holds for all that is not ASCII.
template <class Predicate>
const char* find_byte(const char* at, const char* end, Predicate stops) {
  using Block [[gnu::vector_size(16)]] = signed char;
  if constexpr (std::endian::native == std::endian::little) {
    for (; end - at >= 16; at += 16) {
      Block block;
      std::memcpy(&block, at, sizeof block);
      const auto hits = stops(block);
      std::uint64_t halves[2];
      std::memcpy(halves, &hits, sizeof halves);
      if ((halves[0] | halves[1]) == 0) continue;
      return at + (halves[0] != 0 ? std::countr_zero(halves[0]) / 8
                                  : 8 + std::countr_zero(halves[1]) / 8);
    }
  }
  while (at != end && !stops(static_cast<signed char>(*at))) ++at;
  return at;
}

}  // namespace zuph::xml
