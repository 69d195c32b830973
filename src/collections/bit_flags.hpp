#pragma once

#include <type_traits>

namespace zuph::collections {

/// Specialised to true for an enumeration whose values are sets of bits.
template <typename T>
inline constexpr bool kIsBitFlags = false;

template <typename T>
concept BitFlags = kIsBitFlags<T>;

/// The set as a plain number.
template <BitFlags T>
constexpr std::underlying_type_t<T> to_bits(T flags) {
  return static_cast<std::underlying_type_t<T>>(flags);
}

template <BitFlags T>
constexpr T operator|(T a, T b) {
  return static_cast<T>(to_bits(a) | to_bits(b));
}

template <BitFlags T>
constexpr T operator&(T a, T b) {
  return static_cast<T>(to_bits(a) & to_bits(b));
}

/// Whether the two sets share a bit.
template <BitFlags T>
constexpr bool intersects(T a, T b) {
  return (to_bits(a) & to_bits(b)) != 0;
}

}  // namespace zuph::collections
