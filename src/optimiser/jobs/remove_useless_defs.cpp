/*
 * Looks at each `<defs>` and definition that has neither id nor class, and gathers into `useful_`
 * the topmost descendants that may still have an effect. With none gathered, the element is
 * removed; otherwise the gathered ones replace its children, which drops the wrappers in between.
 * A wrapper stays if taking it away could change how its contents are styled or animated.
 */
#include "optimiser/jobs/remove_useless_defs.hpp"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "ast/visitor.hpp"
#include "optimiser/utils/definitions.hpp"
#include "optimiser/utils/side_effects.hpp"
#include "optimiser/utils/switch_choices.hpp"

namespace zuph::optimiser {
namespace {

using ast::AttrId;
using ast::Element;
using ast::ElementId;

bool has_name(Element element) { return element.find_local("id") || element.find_local("class"); }

bool passes_styles_down(Element element) {
  return std::ranges::any_of(element.attributes(), [](const ast::Attr& attr) {
    return attr.id() == AttrId::Style || has_flag(attr.id(), collections::AttrFlags::Inheritable);
  });
}

/// A copy made by `<use>` inherits from the `<use>`, but a definition from where it stands.
bool may_inherit_in_place(Element element) {
  return is_definition(element) || element.is(ElementId::Defs, ElementId::G, ElementId::Svg);
}

class UselessDefs : public ast::Visitor {
 public:
  void element(Element element, ast::Context& context) {
    if (!element.is(ElementId::Defs) && !is_definition(element)) return;
    if (has_name(element) || !element.parent_element() || are_siblings_counted(context)) return;
    useful_.clear();
    collect_useful(element, context);
    if (useful_.empty()) {
      // If the removal is refused, the element stays whole and its children are still visited.
      if (remove_element(element)) context.flags.skip_children = true;
      return;
    }
    // The kept elements are attached again after this, so they must outlive it. Those from deeper
    // levels move up, and text between them is lost.
    element.node().remove_children();
    for (const Element kept : useful_) element.append_child(kept);
  }

 private:
  void collect_useful(Element parent, ast::Context& context) {
    for (const Element child : parent.child_elements()) {
      const bool animates_defs = parent.is(ElementId::Defs) && ast::is_animation(child);
      if (has_name(child) || works_without_id(child) || animates_defs) {
        useful_.push_back(child);
        continue;
      }
      // What lies from `start` on was found below `child`. With no stylesheet involved, `<g
      // fill="red"><path id="p"/></g>` leaves just the path, but a named definition in its place
      // would inherit the fill, so the whole `<g>` takes its place in the list.
      const std::size_t start = useful_.size();
      collect_useful(child, context);
      if (useful_.size() > start && is_needed_around(child, start, context)) {
        useful_.erase(useful_.begin() + static_cast<std::ptrdiff_t>(start), useful_.end());
        useful_.push_back(child);
      }
    }
  }

  /// Whether what was gathered from `start` on would act differently outside `wrapper`.
  bool is_needed_around(Element wrapper, std::size_t start, ast::Context& context) const {
    ast::Sheets& sheets = context.sheets();
    // A selector such as `g > path` could stop matching once the wrapper is gone.
    if (sheets.tests_parents() || sheets.mentions_element(wrapper.name().local_name())) return true;
    const bool is_styled = passes_styles_down(wrapper) || sheets.may_match(wrapper);
    const auto first = useful_.begin() + static_cast<std::ptrdiff_t>(start);
    return std::any_of(first, useful_.end(), [is_styled](Element inner) {
      // Without a link, an animation acts on whatever its parent is.
      if (ast::is_animation(inner)) return !works_without_id(inner);
      return is_styled && may_inherit_in_place(inner);
    });
  }

  std::vector<Element> useful_;
};

}  // namespace

JobResult run(const RemoveUselessDefs&, ast::Context& context) {
  return ast::visit<JobResult>(UselessDefs{}, context);
}

}  // namespace zuph::optimiser
