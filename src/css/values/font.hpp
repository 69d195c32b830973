#pragma once

#include <cstdint>
#include <optional>
#include <variant>

#include "css/values/angle.hpp"
#include "css/values/font_family.hpp"
#include "css/values/length.hpp"

namespace zuph::css {

enum class FontWeightKeyword : std::uint8_t { Normal, Bold, Bolder, Lighter };

/// The value of `font-weight`. `normal` by default.
struct FontWeight {
  std::variant<FontWeightKeyword, Number> value;

  static std::optional<FontWeight> parse(Input& input);
  bool operator==(const FontWeight&) const = default;
};

enum class FontStretchKeyword : std::uint8_t {
  Normal,
  UltraCondensed,
  ExtraCondensed,
  Condensed,
  SemiCondensed,
  SemiExpanded,
  Expanded,
  ExtraExpanded,
  UltraExpanded,
};

/// The value of `font-stretch`. `normal` by default.
struct FontStretch {
  std::variant<FontStretchKeyword, Percentage> value;

  static std::optional<FontStretch> parse(Input& input);
  bool operator==(const FontStretch&) const = default;
};

enum class FontStyleKeyword : std::uint8_t { Normal, Italic, Oblique };

/// The value of `font-style`.
struct FontStyle {
  /// The slant of a plain `oblique`.
  static constexpr float kDefaultDegrees = 14;

  FontStyleKeyword keyword = FontStyleKeyword::Normal;
  /// Only `oblique` can have another.
  Angle angle{kDefaultDegrees};

  static std::optional<FontStyle> parse(Input& input);
  bool operator==(const FontStyle&) const = default;
};

enum class FontSizeKeyword : std::uint8_t {
  XxSmall,
  XSmall,
  Small,
  Medium,
  Large,
  XLarge,
  XxLarge,
  XxxLarge,
  Smaller,
  Larger,
};

/// The value of `font-size`.
struct FontSize {
  std::variant<FontSizeKeyword, LengthPercentage> value = FontSizeKeyword::Medium;

  static std::optional<FontSize> parse(Input& input);
  bool operator==(const FontSize&) const = default;
};

/// The `font` shorthand. The system fonts (`caption`, `menu`) are refused.
struct Font {
  FontStyle style;
  bool small_caps = false;
  FontStretchKeyword stretch = FontStretchKeyword::Normal;
  FontWeight weight;
  FontSize size;
  /// Absent for `normal`.
  std::optional<std::variant<Number, LengthPercentage>> line_height;
  FontFamily family;

  static std::optional<Font> parse(Input& input);
  bool operator==(const Font&) const = default;
};

/// When minifying, `normal` is 400 and `bold` is 700.
void write(const FontWeight& weight, Printer& printer);

/// When minifying, a keyword is its percentage.
void write(const FontStretch& stretch, Printer& printer);

void write(const FontStyle& style, Printer& printer);
void write(const FontSize& size, Printer& printer);

/// Leaves out the parts that are `normal`.
void write(const Font& font, Printer& printer);

}  // namespace zuph::css
