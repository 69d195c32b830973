#include "optimiser/jobs/remove_dimensions.hpp"

#include "ast/context.hpp"
#include "optimiser/utils/pixel_size.hpp"
#include "optimiser/utils/side_effects.hpp"

namespace zuph::optimiser {

using ast::AttrId;

JobResult run(const RemoveDimensions&, ast::Context& context) {
  const auto svg = context.document().root_element();
  if (!svg || !svg->is(ast::ElementId::Svg)) return {};
  // `svg[width]` and `svg:not([viewBox])` would match otherwise.
  if (is_selected_on("width", context) || is_selected_on("height", context)) return {};
  if (!svg->has_attribute(AttrId::ViewBox)) {
    if (is_selected_on("viewBox", context)) return {};
    const auto size = pixel_size(*svg);
    if (!size) return {};
    svg->set_attribute(AttrId::ViewBox, *size);
  }
  svg->remove_attribute(AttrId::WidthSvg);
  svg->remove_attribute(AttrId::HeightSvg);
  return {};
}

}  // namespace zuph::optimiser
