/*
 * Finds the URLs and colours in property values and hands them to a visitor, which may change them
 * in place. The functions for a block pass each value to the one for a single value, which treats
 * raw tokens apart from the typed kinds. Only raw tokens need the arena, to hold their rewritten
 * text.
 */
#include "css/value_visitors.hpp"

namespace zuph::css {
namespace {

/// Calls `visit` with each value of a block, be it const or not.
template <class Block, class Visit>
void for_each_value(Block& block, Visit visit) {
  // Important declarations come first, whatever their order in the source.
  for (auto& declaration : block.important) visit(declaration.value);
  for (auto& declaration : block.normal) visit(declaration.value);
}

}  // namespace

void read_urls(const PropertyValue& value, parse::Arena& arena, UrlReader reader) {
  // A visit stores nothing unless its visitor changes a URL, which a reader cannot.
  visit_urls(const_cast<PropertyValue&>(value), arena, reader);
}

void read_urls(const DeclarationBlock& block, parse::Arena& arena, UrlReader reader) {
  for_each_value(block, [&](const PropertyValue& value) { read_urls(value, arena, reader); });
}

void visit_urls(PropertyValue& value, parse::Arena& arena, UrlVisitor visitor) {
  // Token lists must be caught here: their overload also takes the arena, so the check below would
  // not match it.
  if (auto* tokens = std::get_if<TokenList>(&value)) return visit_urls(*tokens, arena, visitor);
  std::visit(
      [&](auto& kind) {
        // A kind with no matching overload is passed over without an error.
        if constexpr (requires { visit_urls(parse::unbox(kind), visitor); }) {
          visit_urls(parse::unbox(kind), visitor);
        }
      },
      value);
}

void visit_urls(DeclarationBlock& block, parse::Arena& arena, UrlVisitor visitor) {
  for_each_value(block, [&](PropertyValue& value) { visit_urls(value, arena, visitor); });
}

void visit_colors(PropertyValue& value, parse::Arena& arena, ColorVisitor visitor) {
  if (auto* tokens = std::get_if<TokenList>(&value)) return visit_colors(*tokens, arena, visitor);
  if (auto* color = std::get_if<Color>(&value)) return visitor(*color);
  std::visit(
      [&](auto& kind) {
        if constexpr (requires { visit_colors(parse::unbox(kind), visitor); }) {
          visit_colors(parse::unbox(kind), visitor);
        }
      },
      value);
}

void visit_colors(DeclarationBlock& block, parse::Arena& arena, ColorVisitor visitor) {
  for_each_value(block, [&](PropertyValue& value) { visit_colors(value, arena, visitor); });
}

}  // namespace zuph::css
