/*
 * Finds the shape of a number by writing out its text, for values that the lookup tables cannot
 * cover.
 */
#include "path/number_shape.hpp"

#include "parse/number_text.hpp"

namespace zuph::path {

NumberShape detail::measure_by_writing(double value) {
  std::array<char, parse::kNumberTextRoom> text;
  const auto length = parse::write_number(text.data(), value) - text.data();
  return {static_cast<unsigned>(length), is_integer(value), value < 0, needs_space(value, false)};
}

}  // namespace zuph::path
