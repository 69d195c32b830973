#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace zuph::fuzz {

inline std::string_view as_text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// Reports a finding unless `holds`. `evidence` is printed; libFuzzer saves the input itself.
inline void require(bool holds, const char* claim, std::string_view evidence) {
  if (holds) return;
  std::fprintf(stderr, "Not true: %s\n%.*s\n", claim, static_cast<int>(evidence.size()),
               evidence.data());
  std::abort();
}

}  // namespace zuph::fuzz
