/*
 * Builds the snapshot an editing interface draws from, out of the stored selection, the history
 * and the interface state. The facts about the selection start as those of its first element, and
 * each further element then narrows them, so entries are only removed and the order set at the
 * start lasts. The text is worked out apart, in a pass of its own. A failed read of the state ends
 * the work with that error.
 */
#include "actions/derived_state.hpp"

#include <algorithm>
#include <span>

#include "parse/text_map.hpp"

namespace zuph::actions {
namespace {

using ast::Element;

template <class Id>
std::vector<Id> sorted(std::span<const Id> ids) {
  std::vector<Id> list(ids.begin(), ids.end());
  std::sort(list.begin(), list.end());
  list.erase(std::unique(list.begin(), list.end()), list.end());
  return list;
}

// Keeps the order of `list`, and `other` may be in any order as it is searched from end to end.
template <class Id>
void intersect(std::vector<Id>& list, std::span<const Id> other) {
  std::erase_if(list,
                [&](Id id) { return std::find(other.begin(), other.end(), id) == other.end(); });
}

/// Equal for attributes that mean the same and have the same value. XML text holds no NUL.
std::string fingerprint(const ast::AttrName& name, std::string_view value) {
  std::string key(variant_name(name.id()));
  // The id alone does not tell unknown names apart, so their namespace and local name join the
  // key. The prefix is left out, so two prefixes bound to one namespace match.
  if (name.is_unknown()) {
    key.append(1, '\0').append(name.namespace_uri()).append(1, '\0').append(name.local_name());
  }
  return key.append(1, '\0').append(value);
}

ElementInfo info_of(Element element) {
  const ast::ElementId id = element.id();
  ElementInfo info{
      .content_model = {sorted(permitted_elements(id)), permitted_categories(id)},
      .attributes = {sorted(expected_attributes(id)), expected_attribute_groups(id), {}},
      .element_id = element.name(),
  };
  auto& values = info.attributes.values;
  for (const ast::Attr& attr : element.attributes()) {
    values.emplace_back(attr.name, attr.to_value_string());
  }
  // Names with the same id, as unknown ones have, are ordered by comparing the names themselves.
  std::sort(values.begin(), values.end(), [](const auto& a, const auto& b) {
    const ast::AttrName& first = a.first;
    return first.id() == b.first.id() ? std::is_lt(first.cmp(b.first)) : first.id() < b.first.id();
  });
  return info;
}

// What stays is spelled as on the first element, since entries are only dropped. The keys are kept
// in `scratch`, which is declared before the set and so outlives it.
void keep_shared_values(AttributeInfo& info, Element element) {
  if (info.values.empty()) return;
  parse::Arena scratch;
  parse::TextSet present;
  for (const ast::Attr& attr : element.attributes()) {
    present.insert(scratch.keep(fingerprint(attr.name, attr.to_value_string())));
  }
  std::erase_if(info.values, [&](const auto& entry) {
    return !present.contains(fingerprint(entry.first, entry.second));
  });
}

void narrow(ElementInfo& info, Element element) {
  const ast::ElementId id = element.id();
  auto& [elements, categories] = info.content_model;
  intersect(elements, permitted_elements(id));
  categories = categories & permitted_categories(id);

  AttributeInfo& attributes = info.attributes;
  intersect(attributes.expected_attributes, expected_attributes(id));
  attributes.expected_attribute_groups =
      attributes.expected_attribute_groups & expected_attribute_groups(id);
  keep_shared_values(attributes, element);

  // Once reset, the name stays absent, as an empty optional differs from every name.
  if (info.element_id != element.name()) info.element_id.reset();
}

std::optional<std::string> text_of(const Nodes& elements) {
  std::string text;
  for (const ast::Node* element : elements) {
    // Text found before the last element rules out a shared one: "" then "a" gives "a", but "a"
    // then "" gives none.
    if (!text.empty()) return std::nullopt;
    for (const ast::Node& child : element->children()) {
      if (!child.is(ast::NodeKind::Text)) return std::nullopt;
    }
    text = element->text_content();
  }
  return text;
}

std::optional<ElementInfo> shared_info(const Nodes& nodes) {
  if (nodes.empty()) return ElementInfo();
  const auto is_element = [](const ast::Node* node) { return node->is(ast::NodeKind::Element); };
  if (!std::all_of(nodes.begin(), nodes.end(), is_element)) return std::nullopt;

  const Nodes elements = distinct(nodes);
  ElementInfo info = info_of(Element(*elements.front()));
  for (ast::Node* node : std::span(elements).subspan(1)) narrow(info, Element(*node));
  info.text = text_of(nodes);
  return info;
}

}  // namespace

Result<DerivedState> DerivedState::from(const ActorState& state) {
  auto selection = state.stored_selection();
  if (!selection) return Failure(selection.error());
  auto history = state.history();
  if (!history) return Failure(history.error());
  const auto ui = state.ui();
  if (!ui) return Failure(ui.error());

  // Must come before the return, which moves the selection away.
  auto info = shared_info(state.selected_nodes(*selection));
  return DerivedState{std::move(*history), std::move(*selection), std::move(info), *ui};
}

}  // namespace zuph::actions
