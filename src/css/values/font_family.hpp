#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zuph::css {

class Input;
class Printer;

/// One entry of a list of font families.
struct Family {
  enum class Kind : std::uint8_t {
    /// The name of a font, quoted or not.
    Name,
    /// A generic family, such as `serif`.
    Generic,
    /// A CSS-wide keyword, such as `initial`, or the reserved word `default`.
    Reserved,
  };

  Kind kind = Kind::Name;
  /// A keyword in lower case, or a name without quotes and with its escapes resolved.
  std::string_view text;

  /// Stops after a keyword, so `Serif Display` is not read whole: renderers refuse it too.
  static std::optional<Family> parse(Input& input);

  bool operator==(const Family&) const = default;
};

/// The value of `font-family`. Only a blank attribute gives an empty list.
struct FontFamily {
  std::vector<Family> families;

  static std::optional<FontFamily> parse(Input& input);

  /// Such a word is valid only as the whole value of `font-family`.
  [[nodiscard]] bool has_reserved_word() const;

  bool operator==(const FontFamily&) const = default;
};

/// Quotes a name only where that is shorter, or where it would read back as something else.
void write(const Family& family, Printer& printer);
void write(const FontFamily& list, Printer& printer);

}  // namespace zuph::css
