/*
 * Reads a cursor value as a run of images, each followed by a comma, then one required keyword,
 * and writes it back in the same order. Cursor::parse runs parse_cursor through attempt, so
 * parse_cursor may return in the middle of a value.
 */
#include "css/values/cursor.hpp"

#include "css/keyword.hpp"

namespace zuph::css {
namespace {

// clang-format off
constexpr std::string_view kKeywords[] = {
    "auto", "default", "none", "context-menu", "help", "pointer", "progress", "wait", "cell",
    "crosshair", "text", "vertical-text", "alias", "copy", "move", "no-drop", "not-allowed", "grab",
    "grabbing", "e-resize", "n-resize", "ne-resize", "nw-resize", "s-resize", "se-resize",
    "sw-resize", "w-resize", "ew-resize", "ns-resize", "nesw-resize", "nwse-resize", "col-resize",
    "row-resize", "all-scroll", "zoom-in", "zoom-out"};
// clang-format on

std::optional<Cursor> parse_cursor(Input& input) {
  Cursor cursor;
  while (const auto url = Url::parse_any_spelling(input)) {
    Cursor::Image image{*url};
    // A hotspot is two numbers or none: `4 8` gives {4, 8}, while a lone `4` refuses the whole
    // value.
    if (const auto x = Number::parse(input)) {
      const auto y = Number::parse(input);
      if (!y) return std::nullopt;
      image.hotspot = std::array{*x, *y};
    }
    // The comma is required even after the last image, since the keyword must follow.
    if (!input.eat(TokenKind::Comma)) return std::nullopt;
    cursor.images.push_back(image);
  }
  const auto keyword = Keyword::parse(input, kKeywords);
  if (!keyword) return std::nullopt;
  cursor.keyword = keyword->name;
  return cursor;
}

}  // namespace

std::optional<Cursor> Cursor::parse(Input& input) { return input.attempt(parse_cursor); }

void write(const Cursor& cursor, Printer& printer) {
  for (const Cursor::Image& image : cursor.images) {
    write(image.url, printer);
    if (image.hotspot) {
      for (const Number& coordinate : *image.hotspot) {
        printer.text(' ');
        write(coordinate, printer);
      }
    }
    // The last image needs no special case, because the keyword is written after it.
    printer.comma();
  }
  printer.text(cursor.keyword);
}

void visit_urls(Cursor& cursor, UrlVisitor visitor) {
  for (Cursor::Image& image : cursor.images) visitor(image.url);
}

}  // namespace zuph::css
