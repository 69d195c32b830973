#pragma once

#include <optional>
#include <string_view>

namespace zuph::parse {

/// The float that browsers make of a number in SVG's own syntax, which is the whole of `text`, or
/// nothing where they refuse it. They sum its digits in single precision, the whole part from its
/// last digit back and the fraction from its first on, and scale the sum by a power of ten that
/// is rounded to single precision. A long digit string or an exponent may so end on another float
/// than the nearest: `99999999999999999999` reads as 99999993e12, where `1e20` reads as
/// 100000002e12, and an angle that large turns otherwise.
std::optional<float> browser_float(std::string_view text) noexcept;

/// Whether browsers read `written` as the same float as `text`, both being numbers.
bool reads_alike(std::string_view text, std::string_view written) noexcept;

/// Whether browsers read the minimal number text of `value`, or its CSS number text, as they read
/// `text`, from which `value` was read.
bool minimal_text_reads_alike(std::string_view text, float value);
bool css_text_reads_alike(std::string_view text, float value);

}  // namespace zuph::parse
