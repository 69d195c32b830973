#include "collections/attribute/presentation/color_profile.hpp"

#include "parse/characters.hpp"

namespace zuph::collections {

std::optional<ColorProfile> ColorProfile::parse(parse::Parser& parser) {
  const std::string_view text = parser.rest();
  const std::string_view word = parser.ident().value_or("");
  if (parse::equals_ignoring_case(word, "sRGB")) return ColorProfile{"sRGB"};
  if (word == "auto") return ColorProfile{word};
  parser.take_rest();
  return ColorProfile{text};
}

void write(const ColorProfile& profile, css::Printer& printer) { printer.text(profile.text); }

}  // namespace zuph::collections
