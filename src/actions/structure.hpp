#pragma once

#include "actions/actor_state.hpp"
#include "actions/checked_edit.hpp"

/// The actions that copy, remove and move nodes. Each takes distinct nodes, and passes over those
/// that it does not apply to. Where one returns nodes, they are the new selection.
namespace zuph::actions {

/// Replaces the content of the clipboard.
Result<CheckedEdit<>> copy(ActorState& state, const Nodes& nodes);
/// Appends the content of the clipboard to each node.
Result<CheckedEdit<Nodes>> paste(ActorState& state, const Nodes& nodes);
Nodes duplicate(ast::Document& document, const Nodes& nodes);
void delete_nodes(const Nodes& nodes);
/// Replaces each element by its children.
Nodes flatten(const Nodes& nodes);

/// Each node becomes the first, or the last, of its siblings.
void front(const Nodes& nodes);
void back(const Nodes& nodes);
/// Each node changes places with its next, or its previous, sibling.
void push(const Nodes& nodes);
void pull(const Nodes& nodes);
/// Each node becomes the first child of its next sibling, or the previous sibling of its parent.
Result<CheckedEdit<>> step_in(const Nodes& nodes);
void step_out(const Nodes& nodes);

}  // namespace zuph::actions
