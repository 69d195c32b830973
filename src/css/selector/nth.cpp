/*
 * Converts between the `An+B` notation and `Nth`, and tests positions against it. The tokenizer
 * may split one notation in several ways, so `Nth::parse` settles A and the `n` from the first
 * name or number, then hands what is left of the name to `parse_offset`, which finds B there or in
 * the tokens after it. A failed step gives an empty optional.
 */
#include "css/selector/nth.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "css/input.hpp"
#include "css/printer.hpp"

namespace zuph::css {
namespace {

// Refuses magnitudes above 2147483647, so -2147483648 fails too and the result can be negated
// without overflow.
std::optional<std::int32_t> integer_of(const Token& token) {
  if (!token.is_integer() || std::abs(token.number) > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(token.number);
}

std::optional<std::int32_t> parse_unsigned(Input& input, int sign) {
  const Token token = input.next();
  if (!token.is(TokenKind::Number) || token.has_sign()) return std::nullopt;
  const auto value = integer_of(token);
  return value ? std::optional(sign * *value) : std::nullopt;
}

/// Reads B. `glued` is what the tokenizer took into the name after its `n`: `-1` in `2n-1`.
std::optional<std::int32_t> parse_offset(std::string_view glued, Input& input) {
  if (glued == "-") return parse_unsigned(input, -1);
  if (!glued.empty()) {
    std::int32_t offset = 0;
    const auto [end, error] = std::from_chars(glued.begin(), glued.end(), offset);
    // The hyphen test refuses `2n1`, whose glued `1` would convert; the end test refuses `2n-1x`.
    const bool is_valid = glued.front() == '-' && error == std::errc() && end == glued.end();
    return is_valid ? std::optional(offset) : std::nullopt;
  }
  if (input.eat_delim('+')) return parse_unsigned(input, 1);
  if (input.eat_delim('-')) return parse_unsigned(input, -1);
  // `2n+1` arrives as `2n` and the signed number `+1`. In `2n 1` the unsigned number stays unread
  // and B is 0.
  if (input.peek().is(TokenKind::Number) && input.peek().has_sign()) {
    return integer_of(input.next());
  }
  return 0;
}

}  // namespace

std::optional<Nth> Nth::parse(Input& input) {
  if (input.eat_ident("odd")) return Nth{2, 1};
  if (input.eat_ident("even")) return Nth{2, 0};

  const bool has_plus = input.eat_delim('+');
  const Token token = has_plus ? input.next_raw() : input.next();
  if (token.is(TokenKind::Number) && !has_plus) {
    const auto offset = integer_of(token);
    return offset ? std::optional(Nth{0, *offset}) : std::nullopt;
  }

  std::string_view name = token.value;
  std::optional<std::int32_t> step;
  if (token.is(TokenKind::Dimension) && !has_plus) {
    step = integer_of(token);
  } else if (token.is(TokenKind::Ident)) {
    // In `-n+3` the name is `-n`: A becomes -1 and the hyphen goes, so that one test for `n`
    // serves both signs.
    step = !has_plus && name.starts_with('-') ? -1 : 1;
    if (*step < 0) name.remove_prefix(1);
  }
  if (!step || !parse::starts_with_ignoring_case(name, "n")) return std::nullopt;
  const auto offset = parse_offset(name.substr(1), input);
  return offset ? std::optional(Nth{*step, *offset}) : std::nullopt;
}

bool Nth::contains(std::int64_t position) const {
  const std::int64_t distance = position - offset;
  // For `-n+3`, position 2 gives -1 / -1 = 1, a valid n, but position 4 gives 1 / -1 = -1. Step 0
  // is handled first, as it cannot divide.
  return step == 0 ? distance == 0 : distance % step == 0 && distance / step >= 0;
}

void write(const Nth& nth, Printer& printer) {
  if (nth.step == 0) return printer.integer(nth.offset);
  // Shorter than `2n+1`, whereas `even` would be longer than `2n`.
  if (nth == Nth{2, 1}) return printer.text("odd");
  if (nth.step == -1) {
    printer.text('-');
  } else if (nth.step != 1) {
    printer.integer(nth.step);
  }
  printer.text('n');
  if (nth.offset > 0) printer.text('+');
  if (nth.offset != 0) printer.integer(nth.offset);
}

}  // namespace zuph::css
