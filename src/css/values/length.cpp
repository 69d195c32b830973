/*
 * Turns tokens and `calc()` functions into numbers, percentages and lengths, and prints them back.
 * Plain values are peeked at before they are taken, and a `calc()` is tried inside `attempt`, so
 * the next alternative starts from the same place after a refusal. A `calc()` that folds to a
 * single term is stored as a plain value; one that does not is kept boxed where the type has room
 * for it. The writers then dispatch on the stored alternative.
 */
#include "css/values/length.hpp"

#include <algorithm>
#include <cmath>

#include "css/input.hpp"
#include "css/printer.hpp"
#include "parse/name_table.hpp"

namespace zuph::css {
namespace {

// The index of a name is the value of its `LengthUnit`, so both lists must keep one order: `q` is
// at 4, as is `LengthUnit::Q`. The names are in lower case because `name_of` returns them as they
// stand.
constexpr parse::NameTable kUnits(std::to_array<std::string_view>(
    {"px",    "in",    "cm",    "mm",    "q",    "pt",    "pc",    "em",    "rem",  "ex",
     "rex",   "ch",    "rch",   "cap",   "rcap", "ic",    "ric",   "lh",    "rlh",  "vw",
     "lvw",   "svw",   "dvw",   "cqw",   "vh",   "lvh",   "svh",   "dvh",   "cqh",  "vi",
     "svi",   "lvi",   "dvi",   "cqi",   "vb",   "svb",   "lvb",   "dvb",   "cqb",  "vmin",
     "svmin", "lvmin", "dvmin", "cqmin", "vmax", "svmax", "lvmax", "dvmax", "cqmax"}));

// Indexed by `LengthUnit` too, for the absolute units alone. `to_px` takes its size as the limit,
// so `12pt` gives 16 and `1em`, at index 7, gives nothing.
constexpr float kPxPerUnit[] = {1, 96, 37.795277F, 3.7795277F, 0.9448819F, 1.3333334F, 16};

/// Reads a token of `kind`, or a `calc()` that folds to a plain term in `unit`.
std::optional<float> parse_scalar(Input& input, TokenKind kind, std::string_view unit) {
  const Token& token = input.peek();
  if (token.is(kind)) {
    const auto value = token.finite_number();
    // A number that is not finite is refused and stays unread.
    if (value) input.skip();
    return value;
  }
  if (!token.is(TokenKind::Function)) return std::nullopt;
  return input.attempt([unit](Input& inner) {
    const auto calc = Calc::parse(inner);
    const Calc::Term* term = calc ? calc->plain_term() : nullptr;
    // The units must match exactly, so a `calc()` that folds to `50%` is refused as a `Number`,
    // and the empty result makes `attempt` rewind.
    return term != nullptr && term->unit == unit ? std::optional(term->value) : std::nullopt;
  });
}

/// Reads a `calc()` as a `Length` or a `LengthPercentage`.
template <class T>
std::optional<T> parse_calc(Input& input) {
  constexpr bool kTakesPercentages = std::is_same_v<T, LengthPercentage>;
  const auto fits = [](const Calc::Term& term) {
    return (kTakesPercentages && term.unit == "%") || find_length_unit(term.unit);
  };
  auto calc = Calc::parse(input);
  // One term that does not fit refuses the whole `calc()`.
  if (!calc || !std::ranges::all_of(calc->terms, fits)) return std::nullopt;

  const Calc::Term* term = calc->plain_term();
  if (term == nullptr) return T{std::move(*calc)};
  if constexpr (kTakesPercentages) {
    if (term->unit == "%") return T{Percentage{term->value / 100}};
  }
  // The term passed `fits` and is no percentage here, so the lookup cannot come back empty.
  return T{LengthValue{term->value, *find_length_unit(term->unit)}};
}

template <class Variant>
void write_variant(const Variant& value, Printer& printer) {
  // `unbox` lets one lambda reach the `write` overload of each alternative, boxed or not.
  std::visit([&](const auto& kind) { write(parse::unbox(kind), printer); }, value);
}

/// Six significant digits move a length in user units below 100000 by less than .005, and a larger
/// one keeps every digit, as an attribute does: `stroke-dashoffset:1234567` written `1234570`
/// moves the dashes by three units.
void write_user_units(float value, Printer& printer) {
  if (std::abs(value) >= 1e5F) {
    printer.exact_number(value);
  } else {
    printer.number(value);
  }
}

}  // namespace

std::optional<LengthUnit> find_length_unit(std::string_view name) {
  const auto index = kUnits.find_ignoring_case(name);
  return index ? std::optional(static_cast<LengthUnit>(*index)) : std::nullopt;
}

std::string_view name_of(LengthUnit unit) { return kUnits[static_cast<std::size_t>(unit)]; }

std::optional<Number> Number::parse(Input& input) {
  const auto number = parse_scalar(input, TokenKind::Number, "");
  return number ? std::optional(Number{*number}) : std::nullopt;
}

std::optional<Percentage> Percentage::parse(Input& input) {
  const auto percent = parse_scalar(input, TokenKind::Percentage, "%");
  return percent ? std::optional(Percentage{*percent / 100}) : std::nullopt;
}

std::optional<Alpha> Alpha::parse(Input& input) {
  // `.5` and `50%` both give .5, and either is written as the number.
  if (const auto number = Number::parse(input)) return Alpha{number->value};
  if (const auto percentage = Percentage::parse(input)) return Alpha{percentage->fraction};
  return std::nullopt;
}

std::optional<LengthValue> LengthValue::parse(Input& input) {
  const Token& token = input.peek();
  std::optional<LengthUnit> length_unit;
  if (token.is(TokenKind::Dimension)) {
    length_unit = find_length_unit(token.value);
  } else if (token.is(TokenKind::Number) && (input.allows_bare_lengths() || token.number == 0)) {
    // Zero needs no unit even where bare lengths are refused, so `0` reads as 0px.
    length_unit = LengthUnit::Px;
  }
  const auto number = token.finite_number();
  if (!length_unit || !number) return std::nullopt;
  input.skip();
  return LengthValue{*number, *length_unit};
}

std::optional<float> LengthValue::to_px() const {
  const auto index = static_cast<std::size_t>(unit);
  if (index >= std::size(kPxPerUnit)) return std::nullopt;
  const float px = value * kPxPerUnit[index];
  // A finite value can overflow in the product, such as 1e38in times 96.
  return std::isfinite(px) ? std::optional(px) : std::nullopt;
}

std::optional<Length> Length::parse(Input& input) {
  if (const auto length = LengthValue::parse(input)) return Length{*length};
  return input.attempt(parse_calc<Length>);
}

std::optional<LengthPercentage> LengthPercentage::parse(Input& input) {
  // A function is settled here, since a mixed `calc()` needs the boxed form; `calc(50%)` still
  // comes out as a plain fraction of .5.
  if (input.peek().is(TokenKind::Function)) return input.attempt(parse_calc<LengthPercentage>);
  if (const auto length = LengthValue::parse(input)) return LengthPercentage{*length};
  if (const auto share = Percentage::parse(input)) return LengthPercentage{*share};
  return std::nullopt;
}

bool LengthPercentage::is_negative() const {
  if (const LengthValue* length = dimension()) return length->value < 0;
  return percentage() != nullptr && percentage()->fraction < 0;
}

std::optional<LengthOrNumber> LengthOrNumber::parse(Input& input) {
  // `Number` goes first, so a bare `5` or `0` is a number even where the input allows bare
  // lengths. `Length` gets what has a unit.
  if (const auto number = Number::parse(input)) return LengthOrNumber{*number};
  if (auto length = Length::parse(input)) return LengthOrNumber{std::move(*length)};
  return std::nullopt;
}

void write(const Number& number, Printer& printer) { printer.number(number.value); }

void write(const Percentage& percentage, Printer& printer) {
  printer.number(percentage.fraction * 100);
  printer.text('%');
}

void write(const Alpha& alpha, Printer& printer) { printer.number(alpha.value); }

void write(const LengthValue& length, Printer& printer) {
  if (length.unit == LengthUnit::Px) {
    write_user_units(length.value, printer);
  } else {
    printer.number(length.value);
  }
  // A zero length is the same in all units, so `0em` comes out as `0`.
  if (length.value != 0) printer.text(name_of(length.unit));
}

void write(const Length& length, Printer& printer) { write_variant(length.value, printer); }

void write(const LengthPercentage& length, Printer& printer) {
  write_variant(length.value, printer);
}

void write(const LengthOrNumber& length, Printer& printer) { write_variant(length.value, printer); }

void write_without_px(const LengthPercentage& length, Printer& printer) {
  const LengthValue* dimension = length.dimension();
  // Percentages, `calc()` and other units keep their usual form; `5px` comes out as `5`.
  if (dimension == nullptr || dimension->unit != LengthUnit::Px) return write(length, printer);
  write_user_units(dimension->value, printer);
}

}  // namespace zuph::css
