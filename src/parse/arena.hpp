#pragma once

#include <algorithm>
#include <cstddef>
#include <memory_resource>
#include <new>
#include <string_view>
#include <type_traits>
#include <utility>

namespace zuph::parse {

/// Keeps the texts and records that values borrow when the source text cannot serve: unescaped
/// strings, new ids, names outside the vocabulary. Everything is freed at once with the arena.
class Arena {
 public:
  /// A copy of `text` that lives as long as the arena.
  std::string_view keep(std::string_view text) {
    if (text.empty()) return {};
    char* copy = static_cast<char*>(allocate(text.size(), 1));
    std::copy(text.begin(), text.end(), copy);
    return {copy, text.size()};
  }

  /// Constructs a record whose destructor need not run.
  template <class T, class... Args>
  T* make(Args&&... args) {
    static_assert(std::is_trivially_destructible_v<T>);
    return new (allocate(sizeof(T), alignof(T))) T{std::forward<Args>(args)...};
  }

  /// Uninitialised storage.
  void* allocate(std::size_t size, std::size_t alignment) {
    return memory_.allocate(size, alignment);
  }

 private:
  std::pmr::monotonic_buffer_resource memory_;
};

}  // namespace zuph::parse
