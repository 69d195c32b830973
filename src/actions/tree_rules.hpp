#pragma once

#include <cstddef>
#include <vector>

#include "actions/actor_state.hpp"

/// What every edit must keep true for the saved text to load again: one root element with no text
/// beside it, the XML declaration first, and no more nesting than the import takes.
namespace zuph::actions {

bool is_xml_declaration(const ast::Node& node);

/// Whether the node's parent is the document node.
bool is_top_level(const ast::Node& node);

/// Whether the node is an element whose text is no style sheet. The import keeps nothing of a
/// sheet's element but the sheet, so an element or a comment put there would be lost, and a text
/// would join the sheet.
bool holds_elements(const ast::Node& node);

/// Whether `child` may join the children that `parent` has. A sheet stays in its `<style>`.
bool may_adopt(const ast::Node& parent, const ast::Node& child);

/// The number of ancestors; 1 for the root element.
std::size_t depth_of(const ast::Node& node);

/// A set of nodes that an edit is to change.
class NodeMarks {
 public:
  void insert(const ast::Node& node);
  bool contains(const ast::Node& node) const;

 private:
  std::vector<bool> marks_;
};

/// How an edit changes the nesting of a subtree before it is made.
struct Reshaping {
  /// Each of these gets a new parent of its own.
  const NodeMarks* wrapped = nullptr;
  /// Each of these leaves for a childless node in its place.
  const NodeMarks* taken_out = nullptr;
};

/// Refuses a subtree that would reach too deep if its top stood at `depth`, once reshaped.
Result<> check_depth(const ast::Node& subtree, std::size_t depth, const Reshaping& reshaping = {});

/// Refuses a new childless child of `parent` that would reach too deep.
Result<> check_depth_below(const ast::Node& parent);

/// Joins each run of adjacent texts below `top` into its first, as loading the saved text does:
/// a text duplicated is one text, twice as long. Gives `nodes` with that first in place of the
/// others.
Nodes join_adjacent_texts(ast::Node& top, Nodes nodes);

/// Moves the namespace declarations of `from` to the front of those of `to`, which is to take its
/// place as the root element, so that the names below still mean what they meant. Those that `to`
/// makes itself, and those that would give its own prefix another namespace, stay where they are.
void move_declarations(ast::Element from, ast::Element to);

}  // namespace zuph::actions
