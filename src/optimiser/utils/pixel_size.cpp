#include "optimiser/utils/pixel_size.hpp"

namespace zuph::optimiser {
namespace {

std::optional<float> pixels(const ast::Attr* attr) {
  const auto* length = attr ? attr->get<css::LengthPercentage>() : nullptr;
  const css::LengthValue* dimension = length ? length->dimension() : nullptr;
  return dimension ? dimension->to_px() : std::nullopt;
}

}  // namespace

std::optional<collections::ViewBox> pixel_size(ast::Element element) {
  const auto width = pixels(element.find_local("width"));
  const auto height = pixels(element.find_local("height"));
  if (!width || !height) return std::nullopt;
  return collections::ViewBox{0, 0, *width, *height};
}

}  // namespace zuph::optimiser
