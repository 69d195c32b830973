#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

#include "css/values/calc.hpp"
#include "parse/box.hpp"

// The readers here leave the input where it was when they refuse it.

namespace zuph::css {

// clang-format off
/// The length units of CSS Values 4. The absolute ones come first.
enum class LengthUnit : std::uint8_t {
  Px, In, Cm, Mm, Q, Pt, Pc,
  Em, Rem, Ex, Rex, Ch, Rch, Cap, Rcap, Ic, Ric, Lh, Rlh,
  Vw, Lvw, Svw, Dvw, Cqw, Vh, Lvh, Svh, Dvh, Cqh,
  Vi, Svi, Lvi, Dvi, Cqi, Vb, Svb, Lvb, Dvb, Cqb,
  Vmin, Svmin, Lvmin, Dvmin, Cqmin, Vmax, Svmax, Lvmax, Dvmax, Cqmax,
};
// clang-format on

/// The unit spelt `name`, in any ASCII case.
std::optional<LengthUnit> find_length_unit(std::string_view name);

/// The unit's name in lower case.
std::string_view name_of(LengthUnit unit);

/// A number, or a `calc()` that folds to one.
struct Number {
  float value = 0;

  static std::optional<Number> parse(Input& input);
  bool operator==(const Number&) const = default;
};

/// A percentage, or a `calc()` that folds to one.
struct Percentage {
  /// 0.5 for `50%`.
  float fraction = 0;

  static std::optional<Percentage> parse(Input& input);
  bool operator==(const Percentage&) const = default;
};

/// An opacity: a number, or a percentage held as its fraction. It is not clamped.
struct Alpha {
  float value = 1;

  static std::optional<Alpha> parse(Input& input);
  bool operator==(const Alpha&) const = default;
};

/// A number with a length unit. A bare number is px, where the input allows that.
struct LengthValue {
  float value = 0;
  LengthUnit unit = LengthUnit::Px;

  static std::optional<LengthValue> parse(Input& input);

  /// The length in px, if its unit is absolute and the result is finite.
  [[nodiscard]] std::optional<float> to_px() const;

  bool operator==(const LengthValue&) const = default;
};

/// A length, or a `calc()` of lengths. Zero px by default.
struct Length {
  std::variant<LengthValue, parse::Box<Calc>> value;

  static std::optional<Length> parse(Input& input);

  /// The length, unless it is a `calc()`.
  [[nodiscard]] LengthValue* dimension() { return std::get_if<LengthValue>(&value); }
  [[nodiscard]] const LengthValue* dimension() const { return std::get_if<LengthValue>(&value); }

  bool operator==(const Length&) const = default;
};

/// A length, a percentage, or a `calc()` of both. Zero px by default.
struct LengthPercentage {
  std::variant<LengthValue, Percentage, parse::Box<Calc>> value;

  static std::optional<LengthPercentage> parse(Input& input);

  /// The length, if that is what this holds.
  [[nodiscard]] LengthValue* dimension() { return std::get_if<LengthValue>(&value); }
  [[nodiscard]] const LengthValue* dimension() const { return std::get_if<LengthValue>(&value); }

  /// The percentage, if that is what this holds.
  [[nodiscard]] Percentage* percentage() { return std::get_if<Percentage>(&value); }
  [[nodiscard]] const Percentage* percentage() const { return std::get_if<Percentage>(&value); }

  /// Whether this is a negative length or percentage. A `calc()` never is: renderers clamp it.
  [[nodiscard]] bool is_negative() const;

  bool operator==(const LengthPercentage&) const = default;
};

/// A number, or else a length.
struct LengthOrNumber {
  std::variant<Number, Length> value;

  static std::optional<LengthOrNumber> parse(Input& input);
  bool operator==(const LengthOrNumber&) const = default;
};

/// Numbers are written with six significant digits. Lengths keep their unit, px included, unless
/// they are zero.
void write(const Number& number, Printer& printer);
void write(const Percentage& percentage, Printer& printer);
void write(const Alpha& alpha, Printer& printer);
void write(const LengthValue& length, Printer& printer);
void write(const Length& length, Printer& printer);
void write(const LengthPercentage& length, Printer& printer);
void write(const LengthOrNumber& length, Printer& printer);

/// As `write`, but a px length is a bare number: for the stroke properties, which accept one.
void write_without_px(const LengthPercentage& length, Printer& printer);

}  // namespace zuph::css
