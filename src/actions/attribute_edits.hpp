#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "actions/actor_state.hpp"
#include "actions/checked_edit.hpp"

/// The actions that change attributes. Each takes distinct nodes, and edits the elements among
/// them.
namespace zuph::actions {

/// Refuses a name that is not a qualified one, or whose prefix is undeclared at an element.
Result<> check_attr_name(const Nodes& nodes, std::string_view name);

/// Each node that an edit took out of the tree, with the one that took its place, if any.
using Replacements = std::vector<std::pair<ast::Node*, ast::Node*>>;

/// Sets the attribute on the elements that have one of that name in SVG, as written where a
/// selector tests it. Refuses to make a style sheet of what an element holds, as the sheet would
/// keep only its texts. Texts that become a sheet are read as one, and a sheet that stops being
/// one becomes its text, as loading the saved text reads them. The edit gives the nodes that it
/// replaced, and the new ones are then to be numbered.
Result<CheckedEdit<Replacements>> set_attr(ast::Document& document, const Nodes& nodes,
                                           std::string_view name, std::string_view value);

/// Refuses a class name that the `class` attribute, a list of names between white space, cannot
/// hold as one.
Result<> check_class_name(std::string_view name);

void toggle_class(ast::Document& document, const Nodes& nodes, std::string_view name);

/// Appends a declaration to `style`. `value` may end in `!important`.
Result<CheckedEdit<>> add_style(ast::Document& document, const Nodes& nodes,
                                std::string_view property, std::string_view value);

/// Appends to `transform` what one of the actions `Matrix` to `SkewY` describes, in SVG's syntax,
/// or sets it where renderers ignore the attribute.
void apply_transform(ast::Document& document, const Nodes& nodes, const Action& action);

}  // namespace zuph::actions
