/*
 * Files selectors into hash buckets by a name that each demands, so that an element need be tested
 * only against those whose name it or an ancestor bears. `add` picks the bucket, preferring the
 * subject's names and turning to ancestors' once that bucket is crowded. `visit_candidates` then
 * looks up the element's own names and, if `by_ancestor_` holds anything, those of its ancestors.
 * Each `add` puts its entry in one bucket or in `unkeyed_`, so stamping buckets with the look-up's
 * number is enough to visit no entry twice.
 */
#include "ast/selectors/selector_index.hpp"

#include <algorithm>
#include <ranges>

#include "ast/selectors/simple_selectors.hpp"
#include "parse/characters.hpp"

namespace zuph::ast {
namespace {

/// Ancestors' keys cost every look-up a climb to the root, so they are used only past this size.
constexpr std::size_t kCrowded = 8;

bool is_lower_case(std::string_view name) {
  return std::all_of(name.begin(), name.end(), [](char c) { return parse::to_lower(c) == c; });
}

bool leads_to_ancestor(css::Combinator combinator) {
  return combinator == css::Combinator::Descendant || combinator == css::Combinator::Child;
}

}  // namespace

void SelectorIndex::add(const css::Selector& selector, std::size_t entry) {
  Place place;
  for (const css::Component& component : selector.subject()) {
    const Place other = place_of(component, by_subject_);
    // On a tie the later one: `.a` in `path.a` is the rarer.
    if (other.map && (!place.map || crowd(other) <= crowd(place))) place = other;
  }
  // With eight `path` selectors filed, a ninth, `#a path`, finds a crowd of 8 and goes under the
  // ancestor's id `a`, whose bucket still counts 0. A selector without a key comes here too once
  // `unkeyed_` holds eight.
  if (crowd(place) >= kCrowded) place = place_by_ancestor(selector, place);
  (place.map ? (*place.map)[place.name].entries : unkeyed_).push_back(entry);
}

SelectorIndex::Place SelectorIndex::place_of(const css::Component& component, Buckets& buckets) {
  if (const auto* id = std::get_if<css::IdSelector>(&component)) return {&buckets.ids, id->name};
  if (const auto* selector = std::get_if<css::ClassSelector>(&component)) {
    return {&buckets.classes, selector->name};
  }
  if (const auto* test = std::get_if<css::AttributeSelector>(&component);
      test && compares_whole_value(*test)) {
    // Makes the inner map for this attribute name even if another place wins in the end; left
    // empty, it yields no entries.
    return {&buckets.values[test->name], test->value};
  }
  // A type with a capital in it selects two names, so no one bucket would do.
  const auto* type = std::get_if<css::TypeSelector>(&component);
  return type && is_lower_case(type->name) ? Place{&buckets.types, type->name} : Place{};
}

SelectorIndex::Place SelectorIndex::place_by_ancestor(const css::Selector& selector, Place place) {
  bool is_ancestor = false;
  for (const css::Component& component : std::views::reverse(selector.components)) {
    if (const auto* combinator = std::get_if<css::Combinator>(&component)) {
      // Siblings share their ancestors, so in `a b + c` the `a` still is an ancestor of `c`,
      // though `b` is not. In `a + b c` only `b` qualifies.
      is_ancestor = leads_to_ancestor(*combinator);
    } else if (is_ancestor) {
      const Place other = place_of(component, by_ancestor_);
      // A tie keeps the place found so far, since an ancestor's key makes look-ups climb.
      if (other.map && crowd(other) < crowd(place)) place = other;
    }
  }
  return place;
}

std::size_t SelectorIndex::crowd(const Place& place) const {
  if (!place.map) return unkeyed_.size();
  const auto bucket = place.map->find(place.name);
  return bucket == place.map->end() ? 0 : bucket->second.entries.size();
}

void SelectorIndex::visit_candidates(Element element, parse::FunctionRef<void(std::size_t)> visit) {
  // The first look-up gets number 1, so the 0 of a new bucket never passes for one already met.
  ++look_ups_;
  for (const std::size_t entry : unkeyed_) visit(entry);
  visit_buckets(by_subject_, element, visit);
  if (by_ancestor_.empty()) return;
  for (const Element ancestor : element.ancestors()) visit_buckets(by_ancestor_, ancestor, visit);
}

void SelectorIndex::visit_buckets(Buckets& buckets, Element element,
                                  parse::FunctionRef<void(std::size_t)> visit) const {
  const auto visit_bucket = [&](parse::TextMap<Bucket>& map, std::string_view name) {
    const auto found = map.find(name);
    if (found == map.end() || found->second.look_up == look_ups_) return;
    found->second.look_up = look_ups_;
    for (const std::size_t entry : found->second.entries) visit(entry);
  };
  if (!buckets.types.empty()) visit_bucket(buckets.types, element.name().local_name());
  if (!buckets.ids.empty()) visit_bucket(buckets.ids, selectable_id(element));
  if (!buckets.values.empty()) {
    for (const Attr& attr : element.attributes()) {
      // The prefix is ignored, which can add candidates but not lose one.
      const auto values = buckets.values.find(attr.name.local_name());
      if (values == buckets.values.end()) continue;
      visit_compared_value(attr,
                           [&](std::string_view value) { visit_bucket(values->second, value); });
    }
  }
  if (buckets.classes.empty()) return;
  visit_selectable_classes(element,
                           [&](std::string_view name) { visit_bucket(buckets.classes, name); });
}

}  // namespace zuph::ast
