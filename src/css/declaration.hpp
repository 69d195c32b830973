#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "css/property.hpp"
#include "css/property_value.hpp"
#include "parse/variant_access.hpp"

namespace zuph::css {

/// A property and its value.
struct Declaration {
  PropertyId id = PropertyId::Other;
  /// With its vendor prefix, and in lower case unless it is a custom property's.
  std::string_view name;
  /// A `TokenList` for `Other`, and for whatever a typed property's grammar refuses: `inherit`,
  /// `var(--a)`, newer syntax, mistakes.
  PropertyValue value;

  [[nodiscard]] bool is_custom() const { return name.starts_with("--"); }

  /// The value if it is a `T`, whether or not that kind is boxed; else null.
  template <class T>
  [[nodiscard]] const T* get() const {
    return parse::get_unboxed<T>(value);
  }
  template <class T>
  [[nodiscard]] T* get() {
    return parse::get_unboxed<T>(value);
  }

  /// The value, if it is not typed.
  [[nodiscard]] const TokenList* tokens() const { return std::get_if<TokenList>(&value); }

  bool operator==(const Declaration&) const = default;
};

/// The declarations of a `style` attribute or of a rule, each list in the order of the text.
struct DeclarationBlock {
  std::vector<Declaration> normal;
  std::vector<Declaration> important;

  /// Reads the rest of the input. One malformed declaration refuses the whole block.
  static std::optional<DeclarationBlock> parse(Input& input);

  /// Reads one declaration into its list, up to a `;`, which is left unread, or the end of the
  /// input. If none stands there (`a:hover{}` is a nested rule), nothing is read.
  [[nodiscard]] bool parse_declaration(Input& input);

  [[nodiscard]] bool empty() const { return normal.empty() && important.empty(); }

  bool operator==(const DeclarationBlock&) const = default;
};

/// Writes `name:value`.
void write(const Declaration& declaration, Printer& printer);

/// Writes the normal declarations, then the important ones, with no `;` after the last.
void write(const DeclarationBlock& block, Printer& printer);

/// Drops each typed declaration that a later typed one of the same property and importance
/// overrides in every renderer. A fallback for a value that some would refuse stays.
void minify(DeclarationBlock& block);

}  // namespace zuph::css
