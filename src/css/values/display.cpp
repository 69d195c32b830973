/*
 * Turns a display value into either a lone keyword or a pair of outside and inside with a
 * list-item flag, and back into text. Parsing tries the lone keywords first, then parse_pair,
 * which fills in what the text omits; write_pair leaves out what default_outside can restore. The
 * tables follow the order of their enums, so both must change together.
 */
#include "css/values/display.hpp"

#include <string_view>

#include "css/keyword.hpp"
#include "css/values/any_order.hpp"

namespace zuph::css {
namespace {

// clang-format off
constexpr std::string_view kKeywords[] = {
    "none", "contents", "table-row-group", "table-header-group", "table-footer-group", "table-row",
    "table-cell", "table-column-group", "table-column", "table-caption", "ruby-base", "ruby-text",
    "ruby-base-container", "ruby-text-container"};
constexpr std::string_view kOutside[] = {"block", "inline", "run-in"};
// The first eight entries share their index with `kInlineInside`: 3 is `flex` here and
// `inline-flex` there. `flow` and `ruby` have no such form and must stay last, because write_pair
// tells them apart by index.
constexpr std::string_view kInside[] = {
    "flow-root", "table", "grid", "flex", "-webkit-flex", "-ms-flexbox", "-webkit-box", "-moz-box",
    "flow", "ruby"};
/// `inline` joined with each entry of `kInside` that has such a form.
constexpr std::string_view kInlineInside[] = {
    "inline-block", "inline-table", "inline-grid", "inline-flex", "-webkit-inline-flex",
    "-ms-inline-flexbox", "-webkit-inline-box", "-moz-inline-box"};
// clang-format on

DisplayOutside default_outside(DisplayInside inside) {
  return inside == DisplayInside::Ruby ? DisplayOutside::Inline : DisplayOutside::Block;
}

std::optional<Display> parse_pair(Input& input) {
  if (const auto inside = parse_enum<DisplayInside>(input, kInlineInside)) {
    return Display{DisplayPair{DisplayOutside::Inline, *inside}};
  }
  DisplayPair pair;
  std::optional<DisplayOutside> outside;
  const int count = parse_in_any_order(
      [&] { return assign(outside, parse_enum<DisplayOutside>(input, kOutside)); },
      [&] { return assign(pair.inside, parse_enum<DisplayInside>(input, kInside)); },
      [&] { return pair.list_item = input.eat_ident("list-item"); });
  // An inside that was not given is still `flow`, so a bare `list-item` passes, while `list-item
  // flex` is refused.
  const bool flows = pair.inside == DisplayInside::Flow || pair.inside == DisplayInside::FlowRoot;
  if (count == 0 || (pair.list_item && !flows)) return std::nullopt;
  // This waits until all words are read, because the default depends on the inside: `flex` becomes
  // block, `ruby` becomes inline.
  pair.outside = outside.value_or(default_outside(pair.inside));
  return Display{pair};
}

void write_pair(const DisplayPair& pair, Printer& printer) {
  if (pair.outside == DisplayOutside::Inline && !pair.list_item &&
      static_cast<std::size_t>(pair.inside) < std::size(kInlineInside)) {
    return write_enum(pair.inside, kInlineInside, printer);
  }
  const bool has_inside = pair.inside != DisplayInside::Flow;
  const bool more_follows = has_inside || pair.list_item;
  // The outside is left out if it is the default and another word follows: block flex is `flex`,
  // but block flow has nothing else to write and gives `block`.
  if (pair.outside != default_outside(pair.inside) || !more_follows) {
    write_enum(pair.outside, kOutside, printer);
    if (more_follows) printer.text(' ');
  }
  if (has_inside) write_enum(pair.inside, kInside, printer);
  if (pair.list_item) printer.text(has_inside ? " list-item" : "list-item");
}

}  // namespace

std::optional<Display> Display::parse(Input& input) {
  if (const auto keyword = parse_enum<DisplayKeyword>(input, kKeywords)) return Display{*keyword};
  return input.attempt(parse_pair);
}

void write(const Display& display, Printer& printer) {
  if (const auto* pair = std::get_if<DisplayPair>(&display.value))
    return write_pair(*pair, printer);
  write_enum(std::get<DisplayKeyword>(display.value), kKeywords, printer);
}

}  // namespace zuph::css
