#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "css/input.hpp"
#include "css/printer.hpp"

namespace zuph::css {

/// Reads one or more items with a comma between each two, and wraps them in a `List`.
template <class List, class Item>
std::optional<List> parse_comma_list(Input& input) {
  return input.attempt([](Input& in) -> std::optional<List> {
    std::vector<Item> items;
    do {
      auto item = Item::parse(in);
      if (!item) return std::nullopt;
      items.push_back(std::move(*item));
    } while (in.eat(TokenKind::Comma));
    return List{std::move(items)};
  });
}

template <class Item>
void write_comma_list(const std::vector<Item>& items, Printer& printer) {
  for (const Item& item : items) {
    if (&item != items.data()) printer.comma();
    write(item, printer);
  }
}

}  // namespace zuph::css
