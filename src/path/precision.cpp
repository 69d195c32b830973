/*
 * Rounds path arguments in place, either to decimal places by way of a power of ten or to the
 * digits that a float carries.
 */
#include "path/precision.hpp"

#include <cstdlib>
#include <limits>

#include "parse/number_reader.hpp"
#include "parse/number_text.hpp"

namespace zuph::path {

Precision::Precision(int digits) : digits_(digits) {
  double square = 10;
  // Squares and multiplies: 3 digits take in 10 and then 100, which makes 1000. The 64-bit
  // exponent keeps the absolute value of the lowest int in range.
  for (auto exponent = std::abs(std::int64_t{digits}); exponent != 0; exponent /= 2) {
    if (exponent % 2 != 0) power_ *= square;
    square *= square;
  }
  factor_ = digits < 0 ? 1 / power_ : power_;
}

void round_commands(Path& path, const Precision& precision) {
  auto argument = path.args_mut().begin();
  for (const Command command : path) {
    for (std::size_t i = 0; i < command.args.size(); ++i, ++argument) {
      // At -1 digits, a flag of 1 would round to 0.
      if (!is_flag(command.id, i)) *argument = precision.round(*argument);
    }
  }
}

void round_to_float_digits(Path& path) {
  for (double& argument : path.args_mut()) {
    const auto narrowed = parse::narrow(argument);
    if (!narrowed) {
      argument = std::numeric_limits<double>::infinity();
      continue;
    }
    char text[parse::kNumberTextRoom];
    const char* end = parse::write_number(text, *narrowed);
    argument = parse::scan_number<parse::NumberSyntax::Svg>(text, end).value;
  }
}

}  // namespace zuph::path
