#pragma once

#include "actions/actor_state.hpp"
#include "actions/checked_edit.hpp"
#include "path/bool_ops/bool_ops.hpp"

namespace zuph::actions {

/// Combines the childless `<path>` elements among the distinct `nodes`, from first to last. The
/// last gets the result and is returned, the others are removed. Null if there is no such path.
Result<CheckedEdit<ast::Node*>> path_boolean(ast::Document& document, const Nodes& nodes,
                                             path::BoolOp op);

}  // namespace zuph::actions
