/*
 * Builds the errors with which jobs stop, each pairing a kind for code with a message for people.
 */
#include "optimiser/jobs_error.hpp"

#include <fmt/format.h>

namespace zuph::optimiser {

// The message stays empty, as no caller sees this error.
JobsError JobsError::selector() { return {Kind::Selector, {}}; }

// fmt prints a `std::uint8_t` as a number, not as a character.
JobsError JobsError::float_precision(std::uint8_t precision) {
  return {Kind::FloatPrecision,
          fmt::format("The float-precision `{}` is larger than the maximum of 5", precision)};
}

JobsError JobsError::invalid_selector(std::string_view reason) {
  return {Kind::InvalidSelector, fmt::format("Invalid selector in configuration: {}", reason)};
}

}  // namespace zuph::optimiser
