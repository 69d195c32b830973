#pragma once

#include "ast/context.hpp"
#include "optimiser/jobs/remove_hidden_elems.hpp"

namespace zuph::optimiser {

/// Whether one of the enabled tests finds the element without size or without points, and neither
/// CSS nor an animation can give it any.
bool is_empty_shape(ast::Element element, const ast::ComputedStyles& styles,
                    const RemoveHiddenElems& options, ast::Context& context);

}  // namespace zuph::optimiser
