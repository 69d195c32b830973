#pragma once

#include <optional>
#include <string_view>

#include "actions/actor_state.hpp"
#include "actions/checked_edit.hpp"

/// The actions that make elements. Each takes distinct nodes and returns what it has made.
namespace zuph::actions {

/// An element name as the user gave it.
struct GivenName {
  std::string_view text;
  /// Without one, a prefix means what the document declares, and no prefix means SVG.
  std::optional<std::string_view> uri{};

  /// Refuses a name that cannot be written as a child of `parent`, or anywhere if that is null.
  Result<> check(const ast::Node* parent) const;
};

/// Appends an empty element to each of the elements among `nodes`.
Result<CheckedEdit<Nodes>> insert_ns(ast::Document& document, const Nodes& nodes,
                                     const GivenName& name);

/// Puts each run of adjacent siblings into a new element.
Result<CheckedEdit<Nodes>> wrap_in(ast::Document& document, const Nodes& nodes,
                                   const GivenName& name);
Result<CheckedEdit<Nodes>> anchor_link(ast::Document& document, const Nodes& nodes,
                                       std::string_view href);

/// Moves each node into a `<symbol>`, and leaves a `<use>` of it in its place.
Result<CheckedEdit<Nodes>> clone(ast::Document& document, const Nodes& nodes);

}  // namespace zuph::actions
