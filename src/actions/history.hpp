#pragma once

#include "actions/action.hpp"
#include "actions/actor_error.hpp"
#include "ast/document.hpp"

namespace zuph::actions {

/// A detached `zuph:action` that describes `action`, whose numbers must be finite, with its names
/// under `prefix`.
ast::Element to_element(const Action& action, ast::Document& document,
                        const collections::Prefix& prefix);

/// Reads a `zuph:action`. What follows the last argument is not looked at.
Result<Action> from_element(ast::Element element);

}  // namespace zuph::actions
