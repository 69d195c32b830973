/*
 * Finds nodes, either by parsing a text or by following a link from the nodes at hand, and answers
 * with their ids.
 */
#include "actions/navigation.hpp"

#include "ast/selectors/select.hpp"
#include "parse/characters.hpp"

namespace zuph::actions {

Result<Ids> query(const ast::Document& document, std::string_view text) {
  // No CSS selector can begin with a digit, so none is lost here. An empty text goes to the
  // selector parser.
  if (!text.empty() && parse::is_digit(text.front())) return parse_ids(text);

  parse::Arena scratch;
  const auto selectors = ast::parse_selectors(text, scratch);
  if (!selectors) return ActorError::invalid_selector(text);
  ast::Select select(document.root(), *selectors);
  Nodes matches;
  while (const auto element = select.next()) matches.push_back(&element->node());
  return node_ids(matches);
}

Ids relatives(Nodes nodes, Relative relative) {
  for (ast::Node*& node : nodes) {
    if (ast::Node* found = (node->*relative)()) node = found;
  }
  return node_ids(nodes);
}

}  // namespace zuph::actions
