#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zuph::parse {

/// The room that the writers below may use, which is more than they keep.
inline constexpr std::size_t kNumberTextRoom = 40;

/// Writes the minimal number text: the shortest digits that read back as `value`, with no zero
/// before the point and no sign on zero. Returns the end of the text. Readers and jobs let no
/// infinity or NaN into a document; one that came all the same would be written as `0`.
char* write_number(char* out, double value) noexcept;
char* write_number(char* out, float value) noexcept;

/// Writes `scaled` / 10^`places` without an exponent, minimal as above; `places` is 19 at most.
char* write_decimal(char* out, std::int64_t scaled, int places) noexcept;

/// Appends the minimal number text.
void append_number(std::string& out, double value);
void append_number(std::string& out, float value);

/// Appends the CSS number text: the shortest digits rounded half up to six.
void append_css_number(std::string& out, float value);

void append_integer(std::string& out, std::int64_t value);

}  // namespace zuph::parse
