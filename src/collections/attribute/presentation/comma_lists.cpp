/*
 * Reads and writes comma-separated attribute lists through templates shared by font families and
 * mask layers. Each item is cut out of the attribute first and then given to the CSS parser by
 * itself, so the cutting here decides where an item ends. One bad item refuses the whole list.
 */
#include "collections/attribute/presentation/comma_lists.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "css/input.hpp"

namespace zuph::collections {
namespace {

template <class Item>
std::optional<Item> parse_item(parse::Parser& parser, parse::Arena& arena) {
  if (!parser.at_quote()) return css::parse_css<Item>(parser.skip_until_comma(), arena);
  // The text starts with its opening quote, which the retry below appends as the closing one, so
  // `'Arial` is tried again as `'Arial'`.
  const std::string_view text = parser.skip_quoted();
  if (auto item = css::parse_css<Item>(text, arena)) return item;
  // The end of the attribute closes a string, as it does for a renderer: font-family="'Arial".
  return css::parse_css<Item>(arena.keep(std::string(text) + text.front()), arena);
}

template <class List, class Item>
std::optional<List> parse_items(parse::Parser& parser, parse::Arena& arena) {
  // Only a wholly blank attribute counts as an empty list. After a comma an item must follow, so
  // `a,,b` is refused.
  if (parser.at_end()) return List{};
  std::vector<Item> items;
  while (auto item = parse_item<Item>(parser, arena)) {
    items.push_back(std::move(*item));
    parser.skip_whitespace();
    // The list ends at the first item without a comma after it. Anything else that stands there,
    // as `b` does in `'a' b`, stays unread in the parser.
    if (!parser.expect_char(',')) return List{std::move(items)};
    parser.skip_whitespace();
  }
  return std::nullopt;
}

template <class Item>
void write_items(const std::vector<Item>& items, css::Printer& printer) {
  for (const Item& item : items) {
    // Compares addresses and not values, so that an item equal to the first one still gets its
    // comma.
    if (&item != items.data()) printer.text(',');
    write(item, printer);
  }
}

}  // namespace

std::optional<css::FontFamily> parse_font_family(parse::Parser& parser, parse::Arena& arena) {
  auto list = parse_items<css::FontFamily, css::Family>(parser, arena);
  // A reserved word stands alone, or renderers ignore the list: `serif, inherit` stays as it is.
  if (list && list->families.size() > 1 && list->has_reserved_word()) return std::nullopt;
  return list;
}

std::optional<css::Mask> parse_mask(parse::Parser& parser, parse::Arena& arena) {
  return parse_items<css::Mask, css::MaskLayer>(parser, arena);
}

void write_font_family(const css::FontFamily& list, css::Printer& printer) {
  write_items(list.families, printer);
}

void write_mask(const css::Mask& mask, css::Printer& printer) { write_items(mask.layers, printer); }

}  // namespace zuph::collections
