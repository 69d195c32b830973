#pragma once

#include <optional>

#include "css/values/length.hpp"

namespace zuph::css {

/// The value of `letter-spacing` and `word-spacing`.
struct Spacing {
  /// Absent for `normal`.
  std::optional<Length> length;

  static std::optional<Spacing> parse(Input& input);
  bool operator==(const Spacing&) const = default;
};

void write(const Spacing& spacing, Printer& printer);

}  // namespace zuph::css
