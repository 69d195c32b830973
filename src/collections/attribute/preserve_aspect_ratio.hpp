#pragma once

#include <optional>

#include "css/keyword.hpp"
#include "parse/parser.hpp"

namespace zuph::collections {

/// How a view box is fitted into its viewport.
struct PreserveAspectRatio {
  css::Keyword align{"xMidYMid"};
  /// `slice` in place of `meet`. Never set when `align` is `none`, where it would mean nothing.
  bool slice = false;

  static std::optional<PreserveAspectRatio> parse(parse::Parser& parser);
  bool operator==(const PreserveAspectRatio&) const = default;
};

/// Leaves out `meet`, the default.
void write(const PreserveAspectRatio& ratio, css::Printer& printer);

}  // namespace zuph::collections
