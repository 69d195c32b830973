#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <variant>

#include "parse/box.hpp"
#include "parse/function_ref.hpp"

namespace zuph::css {

class Input;
class Printer;

/// The keyword `currentColor`.
struct CurrentColor {
  bool operator==(const CurrentColor&) const = default;
};

/// An sRGB colour: what names, hexadecimal digits, `rgb()`, `hsl()` and `hwb()` all become.
struct Rgba {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 255;

  bool operator==(const Rgba&) const = default;
};

/// A colour of the user's system, such as `canvastext`.
struct SystemColor {
  /// The keyword's place in the table of system colours.
  std::uint8_t index = 0;

  bool operator==(const SystemColor&) const = default;
};

/// The first four have a function of their own; the others are written with `color()`.
enum class ColorSpace : std::uint8_t {
  Lab,
  Lch,
  Oklab,
  Oklch,
  Srgb,
  SrgbLinear,
  DisplayP3,
  A98Rgb,
  ProphotoRgb,
  Rec2020,
  XyzD50,
  XyzD65,
};

/// A colour that eight bits a channel cannot hold. An absent component is `none`.
struct WideColor {
  ColorSpace space = ColorSpace::Lab;
  /// A lightness is a fraction, a hue is in degrees.
  std::array<std::optional<float>, 3> components;
  std::optional<float> alpha = 1.0F;

  bool operator==(const WideColor&) const = default;
};

struct LightDark;

/// A colour of CSS Color 4, or `light-dark()`. `currentColor` by default. `color-mix()` and
/// relative colours are refused, so their text stays as it is.
struct Color {
  std::variant<CurrentColor, Rgba, SystemColor, parse::Box<WideColor>, parse::Box<LightDark>> value;

  static std::optional<Color> parse(Input& input);

  [[nodiscard]] bool is_current_color() const {
    return std::holds_alternative<CurrentColor>(value);
  }

  /// The channels, if this is a plain sRGB colour.
  [[nodiscard]] const Rgba* rgba() const { return std::get_if<Rgba>(&value); }

  bool operator==(const Color& other) const;
};

/// One colour for each colour scheme.
struct LightDark {
  Color light;
  Color dark;

  bool operator==(const LightDark&) const = default;
};

/// Writes an sRGB colour as its shortest name or hexadecimal form.
void write(const Color& color, Printer& printer);

/// What `visit_colors` calls with each colour of a value, in order.
using ColorVisitor = parse::FunctionRef<void(Color&)>;

}  // namespace zuph::css
