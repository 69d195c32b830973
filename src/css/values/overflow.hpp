#pragma once

#include <cstdint>
#include <optional>

namespace zuph::css {

class Input;
class Printer;

enum class OverflowKeyword : std::uint8_t { Visible, Hidden, Clip, Scroll, Auto };

/// The value of `overflow`. One keyword stands for both axes.
struct Overflow {
  OverflowKeyword x = OverflowKeyword::Visible;
  OverflowKeyword y = OverflowKeyword::Visible;

  static std::optional<Overflow> parse(Input& input);
  bool operator==(const Overflow&) const = default;
};

void write(const Overflow& overflow, Printer& printer);

}  // namespace zuph::css
