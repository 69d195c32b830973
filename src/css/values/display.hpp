#pragma once

#include <cstdint>
#include <optional>
#include <variant>

namespace zuph::css {

class Input;
class Printer;

/// The values of `display` that combine with no other.
enum class DisplayKeyword : std::uint8_t {
  None,
  Contents,
  TableRowGroup,
  TableHeaderGroup,
  TableFooterGroup,
  TableRow,
  TableCell,
  TableColumnGroup,
  TableColumn,
  TableCaption,
  RubyBase,
  RubyText,
  RubyBaseContainer,
  RubyTextContainer,
};

enum class DisplayOutside : std::uint8_t { Block, Inline, RunIn };

enum class DisplayInside : std::uint8_t {
  FlowRoot,
  Table,
  Grid,
  Flex,
  WebkitFlex,
  MsFlexbox,
  WebkitBox,
  MozBox,
  Flow,
  Ruby,
};

/// How a box sits among its siblings, and how it lays out its children.
struct DisplayPair {
  DisplayOutside outside = DisplayOutside::Inline;
  DisplayInside inside = DisplayInside::Flow;
  bool list_item = false;

  bool operator==(const DisplayPair&) const = default;
};

/// The value of `display`, as in CSS Display 3. `inline` by default.
struct Display {
  std::variant<DisplayPair, DisplayKeyword> value;

  static std::optional<Display> parse(Input& input);

  [[nodiscard]] bool is_none() const {
    const auto* keyword = std::get_if<DisplayKeyword>(&value);
    return keyword != nullptr && *keyword == DisplayKeyword::None;
  }

  bool operator==(const Display&) const = default;
};

/// Prefers the one-word forms: `inline flow-root` is `inline-block`.
void write(const Display& display, Printer& printer);

}  // namespace zuph::css
