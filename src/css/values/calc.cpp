/*
 * Parses `calc()` by recursive descent and folds it while reading, so no expression tree is built.
 * `parse_sum` calls `parse_product`, which calls `parse_factor`, which returns to `parse_sum` for
 * parentheses and a nested `calc()`. Each level yields a `Calc` with one term per unit. Only the
 * outermost expression is checked for finite terms.
 */
#include "css/values/calc.hpp"

#include <algorithm>
#include <cmath>

#include "css/input.hpp"
#include "css/printer.hpp"
#include "css/values/angle.hpp"
#include "css/values/length.hpp"

namespace zuph::css {
namespace {

std::optional<Calc> parse_sum(Input& input);

// An empty unit means a plain number, while no result means the token cannot stand in a sum. Names
// come from `name_of`, so `DEG` and `deg` end up in the same term.
std::optional<std::string_view> unit_of(const Token& token) {
  if (token.is(TokenKind::Number)) return "";
  if (token.is(TokenKind::Percentage)) return "%";
  if (!token.is(TokenKind::Dimension)) return std::nullopt;
  if (const auto unit = find_length_unit(token.value)) return name_of(*unit);
  if (const auto unit = find_angle_unit(token.value)) return name_of(*unit);
  return std::nullopt;
}

bool is_number(const Calc& calc) { return calc.terms.size() == 1 && calc.terms[0].unit.empty(); }

std::optional<Calc> parse_factor(Input& input) {
  if (input.eat(TokenKind::OpenParen) || input.eat_function("calc")) return input.block(parse_sum);
  const Token token = input.next();
  const auto unit = unit_of(token);
  const auto value = token.finite_number();
  if (!unit || !value) return std::nullopt;
  return Calc{{{*value, *unit}}};
}

std::optional<Calc> parse_product(Input& input) {
  auto product = parse_factor(input);
  while (product) {
    const bool divides = input.eat_delim('/');
    if (!divides && !input.eat_delim('*')) break;
    auto factor = parse_factor(input);
    if (!factor) return std::nullopt;
    // Puts the number on the right: `2 * 3px` becomes 3px times 2. A division is never swapped, so
    // `6 / 2px` fails the next check, as does `2px * 3px`.
    if (!divides && is_number(*product)) std::swap(product, factor);
    if (!is_number(*factor)) return std::nullopt;

    const float number = factor->terms[0].value;
    // The divisor is already folded here, so `1px / (2 - 2)` is refused too.
    if (divides && number == 0) return std::nullopt;
    // A number scales every term: `(1px + 2%) * 3` gives 3px and 6%.
    for (Calc::Term& term : product->terms) {
      term.value = divides ? term.value / number : term.value * number;
    }
  }
  return product;
}

// A term that cancels out stays with the value 0, so `1px - 1px` still has its one term.
void add(Calc& sum, const Calc::Term& term) {
  const auto like = std::ranges::find(sum.terms, term.unit, &Calc::Term::unit);
  if (like == sum.terms.end()) return sum.terms.push_back(term);
  like->value += term.value;
}

std::optional<Calc> parse_sum(Input& input) {
  auto sum = parse_product(input);
  // `+` and `-` need white space on both sides.
  while (sum && input.skip_whitespace()) {
    // White space before the closing parenthesis also leads here; with no operator after it, the
    // sum simply ends.
    const bool subtracts = input.eat_delim('-');
    if (!subtracts && !input.eat_delim('+')) break;
    if (!input.skip_whitespace()) return std::nullopt;
    const auto operand = parse_product(input);
    if (!operand) return std::nullopt;
    // The minus applies to each term of the operand: `1px - (2px + 3%)` becomes -1px and -3%.
    for (const auto& [value, unit] : operand->terms) add(*sum, {subtracts ? -value : value, unit});
  }
  return sum;
}

/// A factor that overflowed stays infinite or NaN, except as a divisor, where zero is right.
std::optional<Calc> parse_finite(Input& input) {
  auto calc = parse_sum(input);
  const auto is_finite = [](const Calc::Term& term) { return std::isfinite(term.value); };
  if (calc && !std::ranges::all_of(calc->terms, is_finite)) return std::nullopt;
  return calc;
}

}  // namespace

std::optional<Calc> Calc::parse(Input& input) {
  return input.eat_function("calc") ? input.block(parse_finite) : std::nullopt;
}

void write(const Calc& calc, Printer& printer) {
  printer.text("calc(");
  for (const Calc::Term& term : calc.terms) {
    const bool is_first = &term == calc.terms.data();
    if (!is_first) printer.text(term.value < 0 ? " - " : " + ");
    // The first term carries its own sign; later ones have theirs in the operator, as in
    // `calc(-1px - 3%)`.
    printer.number(is_first ? term.value : std::abs(term.value));
    printer.text(term.unit);
  }
  printer.text(')');
}

}  // namespace zuph::css
