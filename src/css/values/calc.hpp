#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace zuph::css {

class Input;
class Printer;

/// A folded `calc()` expression. Only numbers may multiply or divide, so every expression comes
/// down to a sum with one term for each unit.
struct Calc {
  struct Term {
    /// As written: 50 for `50%`.
    float value = 0;
    /// A length or angle unit in lower case, "%", or empty for a number.
    std::string_view unit;

    bool operator==(const Term&) const = default;
  };

  /// In the order in which the units first appear. Never empty.
  std::vector<Term> terms;

  /// Reads and folds `calc(...)`. Which units may meet is for the caller to check.
  static std::optional<Calc> parse(Input& input);

  /// The only term, if it can stand without the wrapper. A negative one cannot: `calc(-1px)` is
  /// clamped to zero where `-1px` is invalid.
  [[nodiscard]] const Term* plain_term() const {
    return terms.size() == 1 && terms[0].value >= 0 ? terms.data() : nullptr;
  }

  bool operator==(const Calc&) const = default;
};

void write(const Calc& calc, Printer& printer);

}  // namespace zuph::css
