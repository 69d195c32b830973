#pragma once

#include <cstdint>
#include <string_view>

#include "css/selector/selector.hpp"

namespace zuph::css {

/// What a pseudo-class or pseudo-element takes in parentheses.
enum class PseudoArgument : std::uint8_t {
  None,
  Text,
  Nth,
  NthOf,  ///< `An+B`, then perhaps `of` and selectors.
  Compound,
  Selectors,
  OptionalSelectors,
  RelativeSelectors,
};

struct PseudoSyntax {
  std::string_view name;
  PseudoKind kind;
  PseudoArgument argument;
  bool is_portable;
};

/// The syntax of `:name`, `::name` or their functional forms. A name that we do not know, in this
/// form, keeps its spelling and takes any text.
PseudoSyntax find_pseudo(std::string_view name, bool double_colon, bool is_function);

}  // namespace zuph::css
