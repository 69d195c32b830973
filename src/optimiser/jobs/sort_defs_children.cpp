#include "optimiser/jobs/sort_defs_children.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "ast/context.hpp"
#include "ast/facts/scripts.hpp"
#include "ast/facts/sheets.hpp"
#include "parse/text_map.hpp"

namespace zuph::optimiser {
namespace {

using ast::Element;
using ast::ElementId;

struct Child {
  Element element;
  /// How many of its siblings, itself included, have its name.
  std::size_t frequency;

  bool goes_before(const Child& other) const {
    if (frequency != other.frequency) return frequency > other.frequency;
    const ast::ElementName &name = element.name(), &other_name = other.element.name();
    if (name.len() != other_name.len()) return name.len() > other_name.len();
    return std::is_gt(name.cmp(other_name));
  }
};

std::vector<Child> counted_children(Element defs) {
  std::array<std::size_t, collections::kElementCount> known{};
  parse::TextMap<parse::TextMap<std::size_t>> unknown;
  const auto count_of = [&](const ast::ElementName& name) -> std::size_t& {
    return name.is_unknown() ? unknown[name.prefix().ns().uri()][name.local_name()]
                             : known[index_of(name.id())];
  };
  for (const Element element : defs.child_elements()) ++count_of(element.name());

  std::vector<Child> children;
  for (const Element element : defs.child_elements()) {
    children.push_back({element, count_of(element.name())});
  }
  return children;
}

/// By node id, the elements below which a sort could change who wins: the first of two equal ids
/// does, and the last of two sheets. Children of one name keep their order, so those are safe.
std::vector<bool> find_order_dependent(const ast::Document& document) {
  std::vector<bool> marked(document.node_count());
  const auto mark_above = [&marked](const ast::Node& node) {
    for (auto* above = node.parent(); above && !marked[above->id()]; above = above->parent()) {
      marked[above->id()] = true;
    }
  };
  parse::TextSet ids;
  for (const Element element : document.root().descendants()) {
    const auto id = element.text_of(ast::AttrId::Id);
    if (id && !ids.insert(*id).second) mark_above(element);
    if (ast::is_style_element(element) || ast::is_script_element(element)) {
      mark_above(*element.node().parent());
    }
  }
  return marked;
}

}  // namespace

JobResult run(const SortDefsChildren&, ast::Context& context) {
  std::vector<bool> order_dependent;
  for (const Element defs : context.root().descendants()) {
    if (!defs.is(ElementId::Defs)) continue;
    std::vector<Child> children = counted_children(defs);
    if (!std::ranges::is_sorted(children, &Child::goes_before)) {
      if (order_dependent.empty()) order_dependent = find_order_dependent(context.document());
      if (order_dependent[defs.node().id()] || context.sheets().tests_siblings()) continue;
      std::ranges::stable_sort(children, &Child::goes_before);
    }
    // This leaves the texts and comments in front.
    for (const Child& child : children) defs.append_child(child.element);
  }
  return {};
}

}  // namespace zuph::optimiser
