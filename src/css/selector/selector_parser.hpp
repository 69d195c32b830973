#pragma once

#include <optional>
#include <string_view>

#include "css/selector/selector.hpp"

namespace zuph::css {

class Input;

/// Where a selector stands.
struct SelectorContext {
  /// Inside a style rule or `@scope`, where it may begin with a combinator.
  bool is_relative = false;
  std::optional<std::string_view> default_namespace;
};

/// Reads one selector, up to a comma, a `{` or the end of the input.
std::optional<Selector> parse_selector(Input& input, const SelectorContext& context = {});

/// Reads one or more selectors separated by commas, up to a `{` or the end of the input.
std::optional<SelectorList> parse_selector_list(Input& input, const SelectorContext& context = {});

}  // namespace zuph::css
