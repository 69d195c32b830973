/*
 * Tells which characters XML names may hold, converts between UTF-8 and code points, and trims
 * white space. ASCII is mostly answered without the tables. A malformed sequence decodes as an
 * invalid character one byte long, so a caller can step over that byte and go on.
 */
#include "parse/characters.hpp"

#include <algorithm>
#include <span>

namespace zuph::parse {
namespace {

// Both ends belong to the range.
struct Range {
  char32_t first;
  char32_t last;
};

constexpr Range kNameStartRanges[] = {
    {0xc0, 0xd6},     {0xd8, 0xf6},     {0xf8, 0x2ff},    {0x370, 0x37d},
    {0x37f, 0x1fff},  {0x200c, 0x200d}, {0x2070, 0x218f}, {0x2c00, 0x2fef},
    {0x3001, 0xd7ff}, {0xf900, 0xfdcf}, {0xfdf0, 0xfffd}, {0x10000, 0xeffff},
};
// `-` and `.` are neighbours in ASCII, so the first range holds just these two.
constexpr Range kNameOnlyRanges[] = {
    {'-', '.'}, {'0', '9'}, {0xb7, 0xb7}, {0x300, 0x36f}, {0x203f, 0x2040},
};

bool in_ranges(std::span<const Range> ranges, char32_t c) noexcept {
  return std::any_of(ranges.begin(), ranges.end(),
                     [c](Range range) { return c >= range.first && c <= range.last; });
}

constexpr bool is_continuation(char c) noexcept { return (c & 0xc0) == 0x80; }

}  // namespace

bool is_name_start(char32_t c) noexcept {
  if (c < 0x80) return is_ascii_letter(static_cast<char>(c)) || c == ':' || c == '_';
  return in_ranges(kNameStartRanges, c);
}

bool is_name_char(char32_t c) noexcept { return is_name_start(c) || in_ranges(kNameOnlyRanges, c); }

Decoded decode_multibyte(std::string_view text) noexcept {
  constexpr Decoded kInvalid{kInvalidCharacter, 1};
  // Indexed by the length of the sequence: the smallest character that needs so many bytes. The
  // bytes c0 af would give 0x2f, which is below 0x80, and are refused as overlong.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};

  const auto lead = static_cast<unsigned char>(text.front());
  // Bytes below 0xc0 only continue a sequence, and a lead above 0xf4 would pass 0x10ffff.
  if (lead < 0xc0 || lead > 0xf4) return kInvalid;
  const std::size_t size = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
  if (text.size() < size) return kInvalid;

  // The mask keeps the payload of the lead, five bits for two bytes down to three for four. From
  // c3 a9 come 3 and 0x29, which join to 0xe9.
  char32_t c = lead & (0x7f >> size);
  for (const char byte : text.substr(1, size - 1)) {
    if (!is_continuation(byte)) return kInvalid;
    c = c << 6 | static_cast<char32_t>(byte & 0x3f);
  }
  if (c < kSmallest[size] || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff)) return kInvalid;
  return {c, size};
}

void append_utf8(std::string& out, char32_t c) {
  constexpr char32_t kLead[] = {0, 0xc0, 0xe0, 0xf0};
  const int trailing = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
  out += static_cast<char>(kLead[trailing] | c >> (6 * trailing));
  // For ASCII the shift starts at -6 and the loop does not run. For 0xe9 the lead is c3, and one
  // round adds a9.
  for (int shift = 6 * (trailing - 1); shift >= 0; shift -= 6) {
    out += static_cast<char>(0x80 | (c >> shift & 0x3f));
  }
}

// White space is ASCII alone, so no character needs decoding.
std::string_view trim_start(std::string_view text) noexcept {
  while (!text.empty() && is_whitespace(static_cast<unsigned char>(text.front()))) {
    text.remove_prefix(1);
  }
  return text;
}

std::string_view trim_end(std::string_view text) noexcept {
  while (!text.empty() && is_whitespace(static_cast<unsigned char>(text.back()))) {
    text.remove_suffix(1);
  }
  return text;
}

}  // namespace zuph::parse
