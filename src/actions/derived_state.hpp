#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "actions/actor_state.hpp"
#include "collections/element/content_model.hpp"

namespace zuph::actions {

/// What all the selected elements may contain.
struct ContentModel {
  std::vector<ast::ElementId> permitted_elements;
  collections::ElementCategory permitted_categories{};
};

/// The attributes that all the selected elements take, and those that all have with one value.
struct AttributeInfo {
  std::vector<ast::AttrId> expected_attributes;
  collections::AttributeGroup expected_attribute_groups{};
  std::vector<std::pair<ast::AttrName, std::string>> values;
};

/// What the selected elements have in common. Lists are in the order of the ids.
struct ElementInfo {
  ContentModel content_model;
  AttributeInfo attributes;
  /// Their name, if they have the same.
  std::optional<ast::ElementName> element_id;
  /// The text of the last, if they hold nothing but text and the others hold none.
  std::optional<std::string> text = "";
};

/// What an editing interface needs to draw itself. Names and the notice borrow from the document.
struct DerivedState {
  std::vector<Action> history;
  Ids selection;
  /// Absent when anything other than an element is selected.
  std::optional<ElementInfo> info;
  std::optional<Ui> ui;

  static Result<DerivedState> from(const ActorState& state);
};

}  // namespace zuph::actions
