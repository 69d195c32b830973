#pragma once

#include <cstdint>
#include <string_view>

namespace zuph::parse {

/// Why a text was refused, for the readers whose failures a caller gets to see. Attribute grammars
/// give no reason, since a refused value is simply kept as it was written.
enum class ParseError : std::uint8_t { InvalidNumber, ValueOutOfRange, UnexpectedTrailing };

constexpr std::string_view message(ParseError error) noexcept {
  if (error == ParseError::InvalidNumber) return "Invalid number";
  if (error == ParseError::ValueOutOfRange) return "Value out of range";
  return "Unexpected trailing content after parsing";
}

}  // namespace zuph::parse
