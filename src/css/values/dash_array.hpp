#pragma once

#include <optional>
#include <vector>

#include "css/values/length.hpp"

namespace zuph::css {

/// The value of `stroke-dasharray`.
struct DashArray {
  /// Empty for `none`.
  std::vector<LengthPercentage> dashes;

  static std::optional<DashArray> parse(Input& input);
  bool operator==(const DashArray&) const = default;
};

void write(const DashArray& array, Printer& printer);

}  // namespace zuph::css
