#pragma once

#include <optional>

#include "ast/element.hpp"

namespace zuph::optimiser {

/// The `viewBox` that spans the element's `width` and `height`, if both are absolute lengths.
std::optional<collections::ViewBox> pixel_size(ast::Element element);

}  // namespace zuph::optimiser
