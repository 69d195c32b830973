#pragma once

#include <type_traits>
#include <variant>

#include "parse/box.hpp"

namespace zuph::parse {

/// The `T` that `variant` holds, boxed or not; null if it holds something else.
template <class T, class... Kinds>
const T* get_unboxed(const std::variant<Kinds...>& variant) noexcept {
  using Held = std::conditional_t<(std::is_same_v<Box<T>, Kinds> || ...), Box<T>, T>;
  const Held* held = std::get_if<Held>(&variant);
  return held != nullptr ? &unbox(*held) : nullptr;
}

template <class T, class... Kinds>
T* get_unboxed(std::variant<Kinds...>& variant) noexcept {
  return const_cast<T*>(get_unboxed<T>(std::as_const(variant)));
}

}  // namespace zuph::parse
