#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "css/input.hpp"
#include "css/printer.hpp"

namespace zuph::css {

/// The constant spellings that one grammar accepts.
using KeywordTable = std::span<const std::string_view>;

/// A value that is one word out of a table, held as the table spells it.
struct Keyword {
  std::string_view name;

  /// Consumes an identifier that is in `table`, in any ASCII case.
  static std::optional<Keyword> parse(Input& input, KeywordTable table);

  bool operator==(const Keyword&) const = default;
  bool operator==(std::string_view other) const noexcept { return name == other; }
};

inline void write(Keyword keyword, Printer& printer) { printer.text(keyword.name); }

/// The position of `name` in `table`, in any ASCII case.
std::optional<std::size_t> find_keyword(KeywordTable table, std::string_view name) noexcept;

/// As `Keyword::parse`, for an enumeration whose members are in the order of `table`.
template <class Enum>
std::optional<Enum> parse_enum(Input& input, KeywordTable table) {
  const Token& token = input.peek();
  const auto index = token.is(TokenKind::Ident) ? find_keyword(table, token.value) : std::nullopt;
  if (!index) return std::nullopt;
  input.skip();
  return static_cast<Enum>(*index);
}

template <class Enum>
void write_enum(Enum value, KeywordTable table, Printer& printer) {
  printer.text(table[static_cast<std::size_t>(value)]);
}

}  // namespace zuph::css
