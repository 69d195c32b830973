/*
 * Keeps a colour profile as a view of text, and looks inside that text only when a visitor asks
 * for its URL.
 */
#include "collections/attribute/presentation/color_profile.hpp"

#include "css/input.hpp"
#include "css/printer.hpp"
#include "parse/characters.hpp"

namespace zuph::collections {

std::optional<ColorProfile> ColorProfile::parse(parse::Parser& parser) {
  // Taken before `ident` moves the parser on, so that the fallback below returns the whole text,
  // first word included.
  const std::string_view text = parser.rest();
  const std::string_view word = parser.ident().value_or("");
  if (parse::equals_ignoring_case(word, "sRGB")) return ColorProfile{"sRGB"};
  // This comparison is exact, unlike the one for `sRGB`, which accepts any case and settles on one
  // spelling.
  if (word == "auto") return ColorProfile{word};
  parser.take_rest();
  return ColorProfile{text};
}

void write(const ColorProfile& profile, css::Printer& printer) { printer.text(profile.text); }

void visit_urls(ColorProfile& profile, parse::Arena& arena, css::UrlVisitor visitor) {
  const auto url = css::parse_css(profile.text, arena, css::Url::parse_any_spelling);
  if (!url) return;
  css::Url visited = *url;
  visitor(visited);
  if (visited == *url) return;
  std::string out;
  css::Printer printer(out, true);
  css::write_as_spelt(visited, parse::trim_ascii(profile.text), printer);
  // `text` is only a view and `out` ends with this call, so the new spelling must move to the
  // arena.
  profile.text = arena.keep(out);
}

}  // namespace zuph::collections
