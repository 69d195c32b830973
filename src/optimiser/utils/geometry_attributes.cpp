/*
 * Decides whether a shape may be turned into another element without styles or animations giving a
 * different picture. `true` is a permission, so each doubt answers `false`.
 */
#include "optimiser/utils/geometry_attributes.hpp"

#include <algorithm>
#include <string>

#include "css/property_overlap.hpp"

namespace zuph::optimiser {
namespace {

/// An HTML page that holds the picture reads `RECT` as `rect`.
bool selects_by_name(const ast::Sheets& sheets, ast::ElementId id) {
  const std::string_view name = ast::ElementName(id).local_name();
  std::string capitals(name);
  // This works for lower-case ASCII letters only: `r` (114) becomes `R` (82), but a capital or a
  // hyphen would turn into something else.
  for (char& letter : capitals) letter = static_cast<char>(letter - 'a' + 'A');
  return sheets.mentions_element(name) || sheets.mentions_element(capitals);
}

}  // namespace

std::optional<float> absolute_length(const ast::Attr* attr) {
  const auto* length = attr != nullptr ? attr->get<css::LengthPercentage>() : nullptr;
  return length != nullptr && length->dimension() ? length->dimension()->to_px() : std::nullopt;
}

bool may_change_shape(ast::Element shape, ast::ElementId target,
                      std::span<const ast::AttrId> geometry, ast::Context& context) {
  ast::Sheets& sheets = context.sheets();
  // Renaming the element could make rules on either name, or on siblings, start or stop matching.
  if (sheets.any() && (sheets.tests_siblings() || selects_by_name(sheets, shape.id()) ||
                       selects_by_name(sheets, target))) {
    return false;
  }
  const ast::Attr* style = shape.find(ast::AttrId::Style);
  const auto* block = style != nullptr ? style->get<css::DeclarationBlock>() : nullptr;
  // A style that is not held as parsed declarations cannot be searched for geometry.
  if (style != nullptr && block == nullptr) return false;

  const ast::Animations& animations = context.animations();
  return std::ranges::none_of(geometry, [&](const ast::AttrName& attribute) {
    const std::string_view name = attribute.local_name();
    return (animations.any() && animations.is_animated(shape, attribute)) ||
           (block != nullptr && css::may_set(*block, name)) ||
           (sheets.any() && (sheets.mentions_attribute(name) || sheets.may_set(shape, name)));
  });
}

}  // namespace zuph::optimiser
