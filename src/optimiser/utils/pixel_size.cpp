/*
 * Turns an element's `width` and `height` into a `viewBox` at the origin; if either is missing or
 * relative, there is none.
 */
#include "optimiser/utils/pixel_size.hpp"

#include "optimiser/utils/geometry_attributes.hpp"

namespace zuph::optimiser {

std::optional<collections::ViewBox> pixel_size(ast::Element element) {
  const auto width = absolute_length(element.find_local("width"));
  const auto height = absolute_length(element.find_local("height"));
  if (!width || !height) return std::nullopt;
  return collections::ViewBox{0, 0, *width, *height};
}

}  // namespace zuph::optimiser
