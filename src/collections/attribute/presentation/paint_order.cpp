/*
 * Completes a paint order by rearranging the default one in place, so that the keywords the text
 * leaves out are still there. Writing goes through the same names.
 */
#include "collections/attribute/presentation/paint_order.hpp"

#include <algorithm>
#include <span>
#include <string_view>

namespace zuph::collections {
namespace {

constexpr std::string_view name_of(PaintOrderKeyword keyword) {
  // Indexed by the value of the enum, so the names must keep the order of `PaintOrderKeyword`.
  constexpr std::string_view kNames[] = {"stroke", "fill", "markers"};
  return kNames[static_cast<std::size_t>(keyword)];
}

}  // namespace

std::optional<PaintOrder> PaintOrder::parse(parse::Parser& parser) {
  PaintOrder result;
  if (parser.eat_ident("normal")) return result;

  // Each keyword moves in front of those not yet named, which so keep their default order.
  std::span<PaintOrderKeyword> unnamed = result.order;
  do {
    // Only the unnamed tail is searched, so a keyword given twice is not found again and refuses
    // the value.
    const auto found = std::ranges::find(unnamed, parser.ident().value_or(""), name_of);
    if (found == unnamed.end()) return std::nullopt;
    // For `markers`, the default fill, stroke, markers becomes markers, fill, stroke, and the tail
    // shrinks to the last two.
    std::rotate(unnamed.begin(), found, found + 1);
    unnamed = unnamed.subspan(1);
    parser.skip_whitespace();
  } while (!parser.at_end());
  return result;
}

void write(const PaintOrder& paint_order, css::Printer& printer) {
  if (paint_order == PaintOrder{}) return printer.text("normal");
  for (const PaintOrderKeyword keyword : paint_order.order) {
    if (keyword != paint_order.order.front()) printer.text(' ');
    printer.text(name_of(keyword));
  }
}

}  // namespace zuph::collections
