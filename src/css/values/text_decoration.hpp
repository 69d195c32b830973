#pragma once

#include <cstdint>
#include <optional>
#include <variant>

#include "css/values/color.hpp"
#include "css/values/length.hpp"

namespace zuph::css {

/// The `text-decoration` shorthand.
struct TextDecoration {
  enum class Line : std::uint8_t {
    Underline,
    Overline,
    LineThrough,
    Blink,
    SpellingError,
    GrammarError,
  };
  enum class Thickness : std::uint8_t { Auto, FromFont };
  enum class Style : std::uint8_t { Solid, Double, Dotted, Dashed, Wavy };

  /// One bit for each `Line`; zero for `none`.
  std::uint8_t lines = 0;
  Style style = Style::Solid;
  std::variant<Thickness, LengthPercentage> thickness;
  Color color;

  /// Every part is optional, so this never refuses.
  static std::optional<TextDecoration> parse(Input& input);

  bool operator==(const TextDecoration&) const = default;
};

/// Leaves out the parts that have their initial value. Without a line, writes only `none`.
void write(const TextDecoration& decoration, Printer& printer);

/// Whether `write` keeps every part. `wavy red` would become `none`, and lose what a
/// `text-decoration-line` of higher precedence draws with.
bool is_written_whole(const TextDecoration& decoration);

void visit_colors(TextDecoration& decoration, ColorVisitor visitor);

}  // namespace zuph::css
