#pragma once

#include <string_view>

#include "actions/actor_state.hpp"

/// The ways in which actions find the nodes to select.
namespace zuph::actions {

/// A text that begins with a digit is a list of ids. Any other is a list of CSS selectors, whose
/// matches come level by level.
Result<Ids> query(const ast::Document& document, std::string_view text);

/// A link of a node, such as `&ast::Node::parent`.
using Relative = ast::Node* (ast::Node::*)() const;

/// The relative of each node, or the node itself where it has none.
Ids relatives(Nodes nodes, Relative relative);

}  // namespace zuph::actions
