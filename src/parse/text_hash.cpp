/*
 * Hashes text eight bytes at a time, multiplying each word into a running state that starts from a
 * seed drawn once per process, so hashes must not be stored or compared across runs.
 */
#include "parse/text_hash.hpp"

#include <cstdint>
#include <cstring>
#include <random>

namespace zuph::parse {
namespace {

std::uint64_t random_word() {
  std::random_device device;
  return (std::uint64_t{device()} << 32 | device()) | 1;
}

std::uint64_t fold_product(std::uint64_t a, std::uint64_t b) noexcept {
  __extension__ using Wide = unsigned __int128;
  const Wide product = static_cast<Wide>(a) * b;
  return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

}  // namespace

std::size_t TextHash::operator()(std::string_view text) const noexcept {
  constexpr std::uint64_t kMultiplier = 0x9e3779b97f4a7c15;
  static const std::uint64_t kSeed = random_word();

  // The tail below is packed without its length, so a lone `a` and a NUL followed by `a` give the
  // same word; the size tells them apart.
  std::uint64_t state = fold_product(kSeed ^ text.size(), kMultiplier);
  std::uint64_t word = 0;
  for (; text.size() >= sizeof word; text.remove_prefix(sizeof word)) {
    std::memcpy(&word, text.data(), sizeof word);
    state = fold_product(state ^ word, kMultiplier);
  }
  word = 0;
  for (const char c : text) word = word << 8 | static_cast<unsigned char>(c);
  return fold_product(fold_product(state ^ word, kMultiplier), kMultiplier);
}

}  // namespace zuph::parse
