/*
 * Reads a colour from a hash, a name or a function, and prints whichever kind the variant holds.
 * Functions go to `parse_color_function`; the other forms are decided from one token, which is
 * skipped only on success. Writing unboxes the alternative and lets overload resolution pick its
 * `write`.
 */
#include "css/values/color.hpp"

#include "css/input.hpp"
#include "css/printer.hpp"
#include "css/values/color_functions.hpp"
#include "css/values/color_names.hpp"

namespace zuph::css {
namespace {

std::optional<Color> parse_hex(std::string_view digits) {
  const bool is_short = digits.size() == 3 || digits.size() == 4;
  if (!is_short && digits.size() != 6 && digits.size() != 8) return std::nullopt;

  const std::size_t width = is_short ? 1 : 2;
  // Alpha starts opaque, for the forms with three or six digits that do not set it.
  std::uint8_t channels[] = {0, 0, 0, 255};
  for (std::size_t i = 0; i * width < digits.size(); ++i) {
    // With a width of 1 both indices name the same digit, which doubles it: `f` becomes 0xff. With
    // a width of 2 they name the two digits of a pair.
    const int high = parse::hex_value(digits[i * width]);
    const int low = parse::hex_value(digits[(i + 1) * width - 1]);
    if (high < 0 || low < 0) return std::nullopt;
    channels[i] = static_cast<std::uint8_t>(high << 4 | low);
  }
  return Color{Rgba{channels[0], channels[1], channels[2], channels[3]}};
}

void write(CurrentColor, Printer& printer) { printer.text("currentColor"); }

void write(SystemColor color, Printer& printer) { printer.text(name_of(color)); }

void write(Rgba color, Printer& printer) {
  if (const auto name = short_name_of(color); !name.empty()) return printer.text(name);

  constexpr std::string_view kDigits = "0123456789abcdef";
  const std::uint8_t channels[] = {color.red, color.green, color.blue, color.alpha};
  bool is_short = true;
  // A multiple of 0x11 has two equal hexadecimal digits, such as 0xcc. One channel that is not,
  // like 0xcd, forces the long form for all. An opaque alpha, 0xff, never does.
  for (const std::uint8_t channel : channels) is_short &= channel % 0x11 == 0;

  char text[9] = {'#'};
  std::size_t size = 1;
  for (std::size_t i = 0; i < (color.alpha == 255 ? 3U : 4U); ++i) {
    text[size++] = kDigits[channels[i] >> 4];
    if (!is_short) text[size++] = kDigits[channels[i] & 0xf];
  }
  printer.text({text, size});
}

}  // namespace

std::optional<Color> Color::parse(Input& input) {
  const Token& token = input.peek();
  if (token.is(TokenKind::Function)) return input.attempt(parse_color_function);
  if (!token.is(TokenKind::Hash) && !token.is(TokenKind::Ident)) return std::nullopt;
  auto color = token.is(TokenKind::Hash) ? parse_hex(token.value) : find_named_color(token.value);
  if (color) input.skip();
  return color;
}

// Defined here, where `LightDark` is complete; it is not yet when the header defines `Color`.
bool Color::operator==(const Color& other) const { return value == other.value; }

void write(const Color& color, Printer& printer) {
  std::visit([&](const auto& kind) { write(parse::unbox(kind), printer); }, color.value);
}

}  // namespace zuph::css
