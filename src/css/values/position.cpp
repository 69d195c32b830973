/*
 * Reads a position into an x and a y component and prints it in a short form. The parsers try one
 * grammar after another through `parse_both`, which rewinds after a failure and returns x before
 * y, whatever their order in the input. A component holds a side, an offset, or an offset from a
 * side. The parsers give that last form to both axes or to neither, and never with `center`; the
 * shortcuts in `write` rely on this.
 */
#include "css/values/position.hpp"

#include <array>
#include <string_view>
#include <utility>

#include "css/keyword.hpp"

namespace zuph::css {
namespace {

using Side = PositionComponent::Side;

constexpr std::array<std::string_view, 3> kHorizontal = {"left", "center", "right"};
constexpr std::array<std::string_view, 3> kVertical = {"top", "center", "bottom"};
// Serves both axes, indexed by side: `left` and `top` are both `0`.
constexpr std::array<std::string_view, 3> kMinified = {"0", "50%", "100%"};

using ReadComponent = std::optional<PositionComponent> (*)(Input&, KeywordTable);

std::optional<PositionComponent> parse_side(Input& input, KeywordTable sides) {
  const auto side = parse_enum<Side>(input, sides);
  return side ? std::optional(PositionComponent{side}) : std::nullopt;
}

std::optional<PositionComponent> parse_side_or_offset(Input& input, KeywordTable sides) {
  if (auto offset = LengthPercentage::parse(input))
    return PositionComponent{std::nullopt, std::move(offset)};
  return parse_side(input, sides);
}

std::optional<PositionComponent> parse_side_and_offset(Input& input, KeywordTable sides) {
  const auto side = parse_enum<Side>(input, sides);
  // `center` takes no offset in CSS. The keyword is already consumed here, so this relies on
  // `parse_both` to rewind.
  if (!side || side == Side::Center) return std::nullopt;
  auto offset = LengthPercentage::parse(input);
  return offset ? std::optional(PositionComponent{side, std::move(offset)}) : std::nullopt;
}

enum class Order : std::uint8_t { XFirst, YFirst };

std::optional<Position> parse_both(Input& input, ReadComponent read, Order order) {
  return input.attempt([&](Input& in) -> std::optional<Position> {
    const bool x_first = order == Order::XFirst;
    auto first = read(in, x_first ? kHorizontal : kVertical);
    if (!first) return std::nullopt;
    auto second = read(in, x_first ? kVertical : kHorizontal);
    if (!second) return std::nullopt;
    // After `top left`, `first` holds y.
    if (!x_first) std::swap(first, second);
    return Position{std::move(*first), std::move(*second)};
  });
}

bool is_centered(const PositionComponent& component) {
  if (component.side) return component.side == Side::Center;
  return component.offset == LengthPercentage{Percentage{0.5F}};
}

bool is_at_start(const PositionComponent& component) {
  if (component.side.value_or(Side::Start) != Side::Start) return false;
  return !component.offset || component.offset == LengthPercentage{} ||
         component.offset == LengthPercentage{Percentage{}};
}

void write_component(const PositionComponent& component, KeywordTable sides, Printer& printer) {
  // Without an offset a side must be present, since it is dereferenced unchecked.
  if (!component.offset)
    return write_enum(*component.side, printer.minify() ? kMinified : sides, printer);
  if (component.side) {
    // Stays a keyword even when minified, as the offset is measured from that side.
    write_enum(*component.side, sides, printer);
    printer.text(' ');
  }
  write(*component.offset, printer);
}

}  // namespace

std::optional<Position> Position::parse(Input& input) {
  if (auto position = parse_both(input, parse_side_or_offset, Order::XFirst)) return position;
  // Only keywords may come in this order: `top left` is accepted, `top 10px` is not.
  if (auto position = parse_both(input, parse_side, Order::YFirst)) return position;
  // A lone `center` is taken here, as x.
  if (auto x = parse_side_or_offset(input, kHorizontal)) return Position{.x = std::move(*x)};
  if (auto y = parse_side(input, kVertical)) return Position{.y = std::move(*y)};
  return std::nullopt;
}

std::optional<Position> Position::parse_with_offsets(Input& input) {
  for (const Order order : {Order::XFirst, Order::YFirst}) {
    // This goes before `parse`, which would read `right 10px bottom 5px` as x `right` and y `10px`
    // and leave the rest unread.
    if (auto position = parse_both(input, parse_side_and_offset, order)) return position;
  }
  return parse(input);
}

bool Position::is_center() const { return is_centered(x) && is_centered(y); }

bool Position::is_top_left() const { return is_at_start(x) && is_at_start(y); }

void write(const Position& position, Printer& printer) {
  const auto& [x, y] = position;
  // CSS takes a missing second value as `center`, so x is enough.
  if (is_centered(y)) return write_component(x, kHorizontal, printer);
  // Alone it must stay a keyword: a lone number is horizontal.
  if (is_centered(x) && y.side) return write_enum(*y.side, kVertical, printer);
  write_component(x, kHorizontal, printer);
  printer.text(' ');
  write_component(y, kVertical, printer);
}

}  // namespace zuph::css
