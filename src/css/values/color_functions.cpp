/*
 * Parses the arguments of the colour functions and converts them to eight-bit sRGB or to a
 * `WideColor`. `parse_color_function` finds the name in `kFunctions` and runs its parser on the
 * block. The parsers for single colours share `parse_arguments`, which keeps the kind of each
 * component so that they can check and scale it themselves. `light-dark()` instead calls
 * `Color::parse` twice, so it can nest. The writers at the end turn wide and paired colours back
 * into text.
 */
#include "css/values/color_functions.hpp"

#include <algorithm>
#include <cmath>

#include "css/keyword.hpp"
#include "css/values/angle.hpp"
#include "css/values/length.hpp"

namespace zuph::css {
namespace {

// In the order of `ColorSpace`, whose values are used as indices for both reading and writing;
// change the two together.
constexpr std::string_view kSpaces[] = {"lab",          "lch",         "oklab",      "oklch",
                                        "srgb",         "srgb-linear", "display-p3", "a98-rgb",
                                        "prophoto-rgb", "rec2020",     "xyz-d50",    "xyz-d65"};

// Relies on the four spaces with their own function coming first in the enum.
bool has_own_function(ColorSpace space) { return space <= ColorSpace::Oklch; }

/// One argument of a colour function.
struct Component {
  enum class Kind : std::uint8_t { None, Number, Percentage, Angle };

  Kind kind = Kind::None;
  /// A percentage is a fraction, an angle is in degrees.
  float value = 0;

  /// The value on a scale on which 100% is `whole`.
  float scaled(float whole) const { return kind == Kind::Percentage ? value * whole : value; }

  /// The value from 0 to 1, where the number `whole` is 1.
  float fraction(float whole) const {
    // A percentage is a fraction already, so only a number is divided: with a `whole` of 100, both
    // `50` and `50%` give 0.5.
    return std::clamp(kind == Kind::Percentage ? value : value / whole, 0.0F, 1.0F);
  }

  std::optional<float> unless_none(float result) const {
    return kind == Kind::None ? std::nullopt : std::optional(result);
  }
};

using Kind = Component::Kind;

struct Arguments {
  std::array<Component, 3> channels;
  // An alpha that is left out is the number 1, which is opaque and distinct from `none`.
  Component alpha{Kind::Number, 1};
  /// The legacy syntax, which only `rgb()` and `hsl()` have.
  bool has_commas = false;
  bool has_none = false;
};

/// Which of a function's channels is a hue, if any.
enum class Hue : std::uint8_t { First = 0, Last = 2, Absent };

// A bare number is tried first and is accepted for a hue too, where it counts as degrees.
// Otherwise a hue takes only an angle, and any other channel only a percentage.
std::optional<Component> parse_component(Input& input, bool is_hue) {
  if (const auto number = Number::parse(input)) return Component{Kind::Number, number->value};
  if (input.eat_ident("none")) return Component{};
  if (is_hue) {
    if (const auto angle = Angle::parse(input)) return Component{Kind::Angle, angle->degrees()};
  } else if (const auto percentage = Percentage::parse(input)) {
    return Component{Kind::Percentage, percentage->fraction};
  }
  return std::nullopt;
}

std::optional<Arguments> parse_arguments(Input& input, Hue hue) {
  Arguments arguments;
  for (std::size_t i = 0; i < arguments.channels.size(); ++i) {
    // The separator after the first channel settles the syntax for the rest. With a comma, the
    // second separator must be a comma as well, and so must the one before alpha; without one,
    // alpha follows a slash.
    if (i == 1) arguments.has_commas = input.eat(TokenKind::Comma);
    if (i == 2 && arguments.has_commas && !input.eat(TokenKind::Comma)) return std::nullopt;
    // The values of `Hue` are channel indices; `Absent` is 3, which `i` never reaches.
    const auto channel = parse_component(input, i == static_cast<std::size_t>(hue));
    if (!channel) return std::nullopt;
    arguments.channels[i] = *channel;
    arguments.has_none |= channel->kind == Kind::None;
  }
  if (arguments.has_commas ? input.eat(TokenKind::Comma) : input.eat_delim('/')) {
    const auto alpha = parse_component(input, false);
    if (!alpha) return std::nullopt;
    arguments.alpha = *alpha;
    arguments.has_none |= alpha->kind == Kind::None;
  }
  // Checked last because a `none` in the first channel is read before the syntax is known.
  if (arguments.has_commas && arguments.has_none) return std::nullopt;
  return arguments;
}

// Clamps before the cast, since converting a float that does not fit the integer is undefined. 300
// becomes 255, and 127.5 rounds up to 128.
std::uint8_t to_byte(float channel) {
  return static_cast<std::uint8_t>(std::round(std::clamp(channel, 0.0F, 255.0F)));
}

Color to_color(const std::array<float, 3>& rgb, const Component& alpha) {
  return {Rgba{to_byte(rgb[0]), to_byte(rgb[1]), to_byte(rgb[2]), to_byte(alpha.scaled(1) * 255)}};
}

/// The conversion of CSS Color 4, giving channels from 0 to 255.
std::array<float, 3> hsl_to_rgb(double hue, double saturation, double lightness) {
  // `fmod` keeps the sign of the hue, so adding 12 keeps the sum positive: -120 gives -4 + 12 = 8,
  // and 240 gives 20, which is also 8 modulo 12.
  const double twelfths = std::fmod(hue, 360) / 30 + 12;
  const double reach = saturation * std::min(lightness, 1 - lightness);
  const auto channel = [&](double offset) {
    const double k = std::fmod(offset + twelfths, 12);
    const double level = lightness - reach * std::clamp(std::min(k - 3, 9 - k), -1.0, 1.0);
    return static_cast<float>(level * 255);
  };
  // The offsets are those of red, green and blue. Hue 0 with full saturation and lightness 0.5 has
  // a `reach` of 0.5 and values of `k` of 0, 8 and 4, which gives 255, 0 and 0.
  return {channel(0), channel(8), channel(4)};
}

/// The arguments of a function whose colour is sRGB in eight bits a channel. Those hold no
/// `none`, which is 0 in a fill but takes the other stop's value where a gradient blends.
std::optional<Arguments> parse_rgb_arguments(Input& input, Hue hue) {
  auto arguments = parse_arguments(input, hue);
  if (arguments && arguments->has_none) return std::nullopt;
  return arguments;
}

std::optional<Color> parse_rgb(Input& input) {
  const auto arguments = parse_rgb_arguments(input, Hue::Absent);
  if (!arguments) return std::nullopt;
  const auto& [red, green, blue] = arguments->channels;
  // With commas, numbers and percentages cannot be mixed: `rgb(10%, 20, 30)` is refused, `rgb(10%
  // 20 30)` is not.
  if (arguments->has_commas && (red.kind != green.kind || red.kind != blue.kind)) {
    return std::nullopt;
  }
  return to_color({red.scaled(255), green.scaled(255), blue.scaled(255)}, arguments->alpha);
}

std::optional<Color> parse_hsl(Input& input) {
  const auto arguments = parse_rgb_arguments(input, Hue::First);
  if (!arguments) return std::nullopt;
  const auto& [hue, saturation, lightness] = arguments->channels;
  // The comma syntax insists on percentages here; the other also takes numbers, on a scale of 100.
  if (arguments->has_commas &&
      (saturation.kind != Kind::Percentage || lightness.kind != Kind::Percentage)) {
    return std::nullopt;
  }
  return to_color(hsl_to_rgb(hue.value, saturation.fraction(100), lightness.fraction(100)),
                  arguments->alpha);
}

std::optional<Color> parse_hwb(Input& input) {
  const auto arguments = parse_rgb_arguments(input, Hue::First);
  if (!arguments || arguments->has_commas) return std::nullopt;
  const auto& [hue, whiteness, blackness] = arguments->channels;
  // Negative amounts become 0, but large ones are not cut to 1, because their ratio matters below.
  const float white = std::max(whiteness.scaled(100) / 100, 0.0F);
  const float grey = white + std::max(blackness.scaled(100) / 100, 0.0F);
  auto rgb = hsl_to_rgb(hue.value, 1, 0.5);
  for (float& channel : rgb) {
    // When white and black fill the colour, the hue drops out and only their ratio counts: 60% and
    // 60% give 0.6 / 1.2 * 255 = 127.5 in each channel. Otherwise the pure hue shrinks to make
    // room: with hue 0, 20% white and 40% black, red is 255 * 0.4 + 51 = 153 and the other
    // channels are 51.
    channel = grey >= 1 ? white / grey * 255 : channel * (1 - grey) + white * 255;
  }
  return to_color(rgb, arguments->alpha);
}

/// What 100% stands for in the second and third channel.
float whole_of(ColorSpace space) {
  if (space == ColorSpace::Lab) return 125;
  if (space == ColorSpace::Lch) return 150;
  // The 0.4 is for `Oklab` and `Oklch`. For the spaces of `color()` 100% is 1, in the first
  // channel too.
  return has_own_function(space) ? 0.4F : 1;
}

std::optional<Color> parse_wide(Input& input, ColorSpace space) {
  const bool is_polar = space == ColorSpace::Lch || space == ColorSpace::Oklch;
  const auto arguments = parse_arguments(input, is_polar ? Hue::Last : Hue::Absent);
  if (!arguments || arguments->has_commas) return std::nullopt;

  WideColor color{space, {}, arguments->alpha.unless_none(arguments->alpha.fraction(1))};
  for (std::size_t i = 0; i < color.components.size(); ++i) {
    const Component& channel = arguments->channels[i];
    // Only a lightness is clamped. As a number it runs to 100 in `lab()` and `lch()` but to 1 in
    // `oklab()` and `oklch()`, so `50` and `.5` respectively both become 0.5. Other channels may
    // go beyond their usual range, and a hue is never a percentage, so `whole_of` does not affect
    // it.
    const float value = i == 0 && has_own_function(space)
                            ? channel.fraction(space <= ColorSpace::Lch ? 100 : 1)
                            : channel.scaled(whole_of(space));
    // Scaling a huge percentage can overflow even though the fraction itself was finite.
    if (!std::isfinite(value)) return std::nullopt;
    color.components[i] = channel.unless_none(value);
  }
  return Color{color};
}

// Binds the space at compile time, which gives each function a parser of the plain pointer type
// that `kFunctions` stores.
template <ColorSpace Space>
std::optional<Color> parse_in(Input& input) {
  return parse_wide(input, Space);
}

std::optional<Color> parse_predefined(Input& input) {
  // `xyz` is another name for `xyz-d65` and is written back as the latter.
  const auto space =
      input.eat_ident("xyz") ? ColorSpace::XyzD65 : parse_enum<ColorSpace>(input, kSpaces);
  // `kSpaces` also lists `lab` and the like, which `color()` does not accept.
  if (!space || has_own_function(*space)) return std::nullopt;
  return parse_wide(input, *space);
}

std::optional<Color> parse_light_dark(Input& input) {
  auto light = Color::parse(input);
  if (!light || !input.eat(TokenKind::Comma)) return std::nullopt;
  auto dark = Color::parse(input);
  if (!dark) return std::nullopt;
  return Color{LightDark{std::move(*light), std::move(*dark)}};
}

struct ColorFunction {
  std::string_view name;
  std::optional<Color> (*parse)(Input&);
};

constexpr ColorFunction kFunctions[] = {
    {"rgb", parse_rgb},
    {"rgba", parse_rgb},
    {"hsl", parse_hsl},
    {"hsla", parse_hsl},
    {"hwb", parse_hwb},
    {"lab", parse_in<ColorSpace::Lab>},
    {"lch", parse_in<ColorSpace::Lch>},
    {"oklab", parse_in<ColorSpace::Oklab>},
    {"oklch", parse_in<ColorSpace::Oklch>},
    {"color", parse_predefined},
    {"light-dark", parse_light_dark},
};

// With `as_percentage` the component is a fraction, the form in which `Percentage` holds its
// value.
void write_component(std::optional<float> component, bool as_percentage, Printer& printer) {
  if (!component) return printer.text("none");
  if (as_percentage) return write(Percentage{*component}, printer);
  printer.number(*component);
}

}  // namespace

std::optional<Color> parse_color_function(Input& input) {
  for (const ColorFunction& function : kFunctions) {
    if (input.eat_function(function.name)) return input.block(function.parse);
  }
  return std::nullopt;
}

void write(const WideColor& color, Printer& printer) {
  const bool has_lightness = has_own_function(color.space);
  if (!has_lightness) printer.text("color(");
  write_enum(color.space, kSpaces, printer);
  printer.text(has_lightness ? '(' : ' ');
  for (std::size_t i = 0; i < color.components.size(); ++i) {
    if (i > 0) printer.text(' ');
    write_component(color.components[i], i == 0 && has_lightness, printer);
  }
  // An absent alpha also differs from 1, so it is written, as `none`.
  if (color.alpha != 1.0F) {
    printer.slash();
    write_component(color.alpha, false, printer);
  }
  printer.text(')');
}

void write(const LightDark& color, Printer& printer) {
  printer.text("light-dark(");
  write(color.light, printer);
  printer.comma();
  write(color.dark, printer);
  printer.text(')');
}

}  // namespace zuph::css
