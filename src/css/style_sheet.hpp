#pragma once

#include <optional>

#include "css/rule.hpp"

namespace zuph::css {

/// The rules of a `<style>` element.
struct StyleSheet {
  RuleList rules;

  /// Reads the rest of the input. There is no error recovery: a sheet with anything in it that we
  /// could not write back with the same meaning is refused whole, and its owner keeps the text.
  static std::optional<StyleSheet> parse(Input& input);
  bool operator==(const StyleSheet&) const = default;
};

void write(const StyleSheet& sheet, Printer& printer);

}  // namespace zuph::css
