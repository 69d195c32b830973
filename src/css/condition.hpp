#pragma once

#include <optional>
#include <string_view>

namespace zuph::css {

class Input;
class Printer;

/// The test of a conditional rule: terms in parentheses, joined by `and` or by `or`, or one term
/// after `not`. Only the renderer can evaluate it, so it stays text and loses only white space.
struct Condition {
  std::string_view text;

  static std::optional<Condition> parse(Input& input);
  /// Reads the form that may follow a media type, which has no `or` outside parentheses.
  static std::optional<Condition> parse_without_or(Input& input);
  bool operator==(const Condition&) const = default;
};

void write(const Condition& condition, Printer& printer);

}  // namespace zuph::css
