#pragma once

#include <cstdint>
#include <optional>

namespace zuph::css {

class Input;
class Printer;

/// The `An+B` of CSS Syntax 3: the positions `step * n + offset` for n = 0, 1, 2, ...
struct Nth {
  std::int32_t step = 0;
  std::int32_t offset = 1;

  static std::optional<Nth> parse(Input& input);

  /// Whether `position`, counted from 1, is one of them.
  bool contains(std::int64_t position) const;
  bool operator==(const Nth&) const = default;
};

void write(const Nth& nth, Printer& printer);

}  // namespace zuph::css
