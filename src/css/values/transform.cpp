/*
 * Turns transform functions from text into a kind with its arguments, and from there into a matrix
 * or back into text. `kSignatures` drives both reading and writing: the kind is the index of its
 * row, and the letters of the row choose a reader for each argument. Reading fills in a second
 * argument that was left out, so `to_matrix` can count on a full list, and writing drops it again
 * where it equals that default.
 */
#include "css/values/transform.hpp"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "css/input.hpp"
#include "css/printer.hpp"
#include "parse/overloaded.hpp"

namespace zuph::css {
namespace {

/// How a function is written. `arguments` has a letter for each: `n` a number, `s` a number or
/// percentage, `a` an angle, `l` a length, `p` a length or percentage.
struct Signature {
  std::string_view name;
  std::string_view arguments;
};

// In the order of TransformKind.
constexpr Signature kSignatures[] = {
    {"translate", "pp"},  {"translateX", "p"},    {"translateY", "p"},
    {"translateZ", "l"},  {"translate3d", "ppl"}, {"scale", "ss"},
    {"scaleX", "s"},      {"scaleY", "s"},        {"scaleZ", "s"},
    {"scale3d", "sss"},   {"rotate", "a"},        {"rotateX", "a"},
    {"rotateY", "a"},     {"rotateZ", "a"},       {"rotate3d", "nnna"},
    {"skew", "aa"},       {"skewX", "a"},         {"skewY", "a"},
    {"perspective", "l"}, {"matrix", "nnnnnn"},   {"matrix3d", "nnnnnnnnnnnnnnnn"},
};

const Signature& signature_of(TransformKind kind) {
  return kSignatures[static_cast<std::size_t>(kind)];
}

// The index of the matching row becomes the kind, so a row out of place would read one function as
// another.
std::optional<TransformKind> parse_name(Input& input) {
  for (std::size_t index = 0; index < std::size(kSignatures); ++index) {
    if (input.eat_function(kSignatures[index].name)) return static_cast<TransformKind>(index);
  }
  return std::nullopt;
}

/// What the second argument is when left out; none where it is required.
std::optional<TransformArgument> default_second(TransformKind kind,
                                                const TransformArgument& first) {
  if (kind == TransformKind::Translate) return TransformArgument{LengthPercentage{}};
  if (kind == TransformKind::Skew) return TransformArgument{Angle{}};
  // The one default that depends on what was written: `scale(2)` means `scale(2, 2)`.
  if (kind == TransformKind::Scale) return first;
  return std::nullopt;
}

template <typename T>
std::optional<TransformArgument> as_argument(std::optional<T> value) {
  if (!value) return std::nullopt;
  return TransformArgument{std::move(*value)};
}

std::optional<TransformArgument> parse_length(Input& input, bool allow_percentage) {
  // The length readers take any number for px; here only a literal 0 may go without a unit.
  const bool literal_zero = input.peek().is(TokenKind::Number) && input.peek().number == 0;
  // `translate(5)` ends here: the 5 is read as a number and refused. A literal 0 skips this check,
  // and `5px` is no bare number, so both go on to the length readers.
  if (!literal_zero && Number::parse(input)) return std::nullopt;
  if (allow_percentage) return as_argument(LengthPercentage::parse(input));
  std::optional<Length> length = Length::parse(input);
  if (!length) return std::nullopt;
  // The alternative that `Length` holds is moved into a `LengthPercentage`, so that `l` and `p`
  // arguments have the same type. `resolve` and the check on `perspective` rely on that.
  return std::visit([](auto& held) { return TransformArgument{LengthPercentage{std::move(held)}}; },
                    length->value);
}

std::optional<TransformArgument> parse_argument(Input& input, char type) {
  if (type == 'a') return as_argument(Angle::parse_or_zero(input));
  if (type == 'l' || type == 'p') return parse_length(input, type == 'p');
  // Only `n` and `s` get this far. Both try a number first, and only `s` goes on to a percentage,
  // so `scale(50%)` is read while a percentage in `matrix` is refused.
  if (const auto number = Number::parse(input)) return TransformArgument{*number};
  return type == 's' ? as_argument(Percentage::parse(input)) : std::nullopt;
}

std::optional<TransformFunction> parse_arguments(Input& input, TransformKind kind) {
  const std::string_view types = signature_of(kind).arguments;
  std::vector<TransformArgument> arguments;
  arguments.reserve(types.size());
  for (const char type : types) {
    // The first argument needs no comma. After that, a missing comma means that the argument was
    // left out: `translate(1px)` takes its default, and `translate3d(1px)` is refused because it
    // has none. A comma with nothing after it, as in `translate(1px,)`, is refused too. What is
    // returned thus has one argument for each letter of the signature.
    const bool written = arguments.empty() || input.eat(TokenKind::Comma);
    auto argument = written ? parse_argument(input, type) : default_second(kind, arguments[0]);
    if (!argument) return std::nullopt;
    arguments.push_back(std::move(*argument));
  }
  // `perspective` takes an `l`, which `parse_length` stores as a `LengthPercentage`, so `std::get`
  // cannot throw here.
  if (kind == TransformKind::Perspective &&
      std::get<LengthPercentage>(arguments[0].value).is_negative()) {
    return std::nullopt;
  }
  return TransformFunction{kind, std::move(arguments)};
}

// `v` holds the resolved arguments in the order of the signature, with zeros after them. Functions
// of a single axis give the others the value that changes nothing: 0 for a translation, 1 for a
// scale. `Matrix3d` leaves the switch because its sixteen values already are the result.
Matrix3d matrix_of(TransformKind kind, const std::array<float, 16>& v) {
  // clang-format off
  switch (kind) {
    case TransformKind::Translate:   return Matrix3d::translation(v[0], v[1], 0);
    case TransformKind::TranslateX:  return Matrix3d::translation(v[0], 0, 0);
    case TransformKind::TranslateY:  return Matrix3d::translation(0, v[0], 0);
    case TransformKind::TranslateZ:  return Matrix3d::translation(0, 0, v[0]);
    case TransformKind::Translate3d: return Matrix3d::translation(v[0], v[1], v[2]);
    case TransformKind::Scale:       return Matrix3d::scaling(v[0], v[1], 1);
    case TransformKind::ScaleX:      return Matrix3d::scaling(v[0], 1, 1);
    case TransformKind::ScaleY:      return Matrix3d::scaling(1, v[0], 1);
    case TransformKind::ScaleZ:      return Matrix3d::scaling(1, 1, v[0]);
    case TransformKind::Scale3d:     return Matrix3d::scaling(v[0], v[1], v[2]);
    case TransformKind::RotateX:     return Matrix3d::rotation(1, 0, 0, v[0]);
    case TransformKind::RotateY:     return Matrix3d::rotation(0, 1, 0, v[0]);
    case TransformKind::Rotate:
    case TransformKind::RotateZ:     return Matrix3d::rotation(0, 0, 1, v[0]);
    case TransformKind::Rotate3d:    return Matrix3d::rotation(v[0], v[1], v[2], v[3]);
    case TransformKind::Skew:        return Matrix3d::from_2d(Matrix::skew(v[0], v[1]));
    case TransformKind::SkewX:       return Matrix3d::from_2d(Matrix::skew(v[0], 0));
    case TransformKind::SkewY:       return Matrix3d::from_2d(Matrix::skew(0, v[0]));
    case TransformKind::Perspective: return Matrix3d::perspective(v[0]);
    case TransformKind::Matrix:      return Matrix3d::from_2d({v[0], v[1], v[2], v[3], v[4], v[5]});
    case TransformKind::Matrix3d:    break;
  }
  // clang-format on
  return {v};
}

}  // namespace

std::optional<float> TransformArgument::resolve() const {
  using Result = std::optional<float>;
  return std::visit(
      parse::Overloaded{[](const Number& number) -> Result { return number.value; },
                        [](const Percentage& percentage) -> Result { return percentage.fraction; },
                        [](const Angle& angle) -> Result { return angle.degrees(); },
                        [](const LengthPercentage& length) -> Result {
                          // None comes either from a value without a single dimension or from a
                          // dimension that `to_px` cannot convert.
                          return length.dimension() ? length.dimension()->to_px() : std::nullopt;
                        }},
      value);
}

// `180deg` equals `0.5turn`. The other types compare as they are held, so the number 1 and the
// percentage `100%` differ although both resolve to 1, and `scale(1, 100%)` is written in full.
bool TransformArgument::operator==(const TransformArgument& other) const {
  if (std::holds_alternative<Angle>(value) && std::holds_alternative<Angle>(other.value)) {
    return resolve() == other.resolve();
  }
  return value == other.value;
}

// The name is taken before the arguments are known to be good. `attempt` covers both, so a refused
// function is given back from its name on.
std::optional<TransformFunction> TransformFunction::parse(Input& input) {
  return input.attempt([](Input& outer) -> std::optional<TransformFunction> {
    const std::optional<TransformKind> name = parse_name(outer);
    if (!name) return std::nullopt;
    return outer.block([&](Input& inner) { return parse_arguments(inner, *name); });
  });
}

std::optional<Matrix3d> TransformFunction::to_matrix() const {
  // Sixteen is the length of the longest signature, that of `matrix3d`. Arguments that are missing
  // stay zero, so a `Scale` built by hand with one argument would get a y factor of 0 instead of
  // the default.
  std::array<float, 16> values{};
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    const std::optional<float> value = arguments[index].resolve();
    if (!value) return std::nullopt;
    values[index] = *value;
  }
  return matrix_of(kind, values);
}

std::optional<TransformList> TransformList::parse(Input& input) {
  TransformList list;
  if (input.eat_ident("none")) return list;
  // The list ends at the first thing that is not a valid function, which is left in the input for
  // the caller. No function at all is a failure, unlike `none`, which gives an empty list.
  while (auto function = TransformFunction::parse(input))
    list.functions.push_back(std::move(*function));
  if (list.functions.empty()) return std::nullopt;
  return list;
}

void write(const TransformFunction& function, Printer& printer) {
  const auto& [kind, arguments] = function;
  // `translateX(5px)` can be written as `translate(5px)`, since the y that is left out is then
  // zero.
  const bool drop_axis = printer.minify() && kind == TransformKind::TranslateX;
  printer.text(signature_of(drop_axis ? TransformKind::Translate : kind).name);
  printer.text('(');
  // `scale(2, 2)` becomes `scale(2)`, and `scale(2, 3)` stays whole. This is done without
  // minifying too. The size is tested first, so `default_second` runs only for functions of two
  // arguments.
  const bool drop_second =
      arguments.size() == 2 && default_second(kind, arguments[0]) == arguments[1];
  const std::size_t count = drop_second ? 1 : arguments.size();
  for (std::size_t index = 0; index < count; ++index) {
    if (index > 0) printer.comma();
    std::visit([&](const auto& argument) { write(argument, printer); }, arguments[index].value);
  }
  printer.text(')');
}

void write(const TransformList& list, Printer& printer) {
  if (list.functions.empty()) printer.text("none");
  for (const TransformFunction& function : list.functions) {
    if (&function != list.functions.data()) printer.optional_space();
    write(function, printer);
  }
}

}  // namespace zuph::css
