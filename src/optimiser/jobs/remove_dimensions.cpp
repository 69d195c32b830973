/*
 * Removes the size of the root `<svg>`, first making a `viewBox` from it where there is none. Each
 * check that fails returns before the first change.
 */
#include "optimiser/jobs/remove_dimensions.hpp"

#include "ast/context.hpp"
#include "ast/facts/sheets.hpp"
#include "optimiser/utils/pixel_size.hpp"

namespace zuph::optimiser {

using ast::AttrId;

JobResult run(const RemoveDimensions&, ast::Context& context) {
  const auto svg = context.document().root_element();
  if (!svg || !svg->is(ast::ElementId::Svg)) return {};
  // `svg[width]` and `svg:not([viewBox])` would match otherwise.
  if (context.sheets().mentions_attribute("width") || context.sheets().mentions_attribute("height"))
    return {};
  if (!svg->has_attribute(AttrId::ViewBox)) {
    if (context.sheets().mentions_attribute("viewBox")) return {};
    // The size must be read while `width` and `height` are still there. Without a usable one, both
    // stay, as nothing else would record it.
    const auto size = pixel_size(*svg);
    if (!size) return {};
    svg->set_attribute(AttrId::ViewBox, *size);
  }
  svg->remove_attribute(AttrId::WidthSvg);
  svg->remove_attribute(AttrId::HeightSvg);
  return {};
}

}  // namespace zuph::optimiser
