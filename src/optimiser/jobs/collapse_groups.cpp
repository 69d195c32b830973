#include "optimiser/jobs/collapse_groups.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "ast/context.hpp"
#include "optimiser/jobs/collapse_groups/hand_down.hpp"
#include "optimiser/utils/movable_attributes.hpp"
#include "optimiser/utils/side_effects.hpp"
#include "optimiser/utils/switch_choices.hpp"
#include "parse/text_map.hpp"

namespace zuph::optimiser {
namespace {

using ast::AttrId;
using ast::Element;
using ast::ElementId;

/// In a `<switch>` a group is one choice. In a `<clipPath>`, a text or a gradient it is ignored
/// with all that it holds, which would come to life without it.
constexpr collections::ElementSet kTransparentParents = {
    ElementId::A,
    ElementId::Defs,
    ElementId::G,
    ElementId::Glyph,
    ElementId::Marker,
    ElementId::Mask,
    ElementId::MissingGlyph,
    ElementId::Pattern,
    ElementId::Svg,
    ElementId::Symbol,
};

/// The child elements that an element has once the groups below it have collapsed.
struct Children {
  std::size_t count = 0;
  std::optional<Element> last;
  bool has_description = false;
};

class Collapser {
 public:
  explicit Collapser(ast::Context& context) : context_(context), hand_down_(context) {}

  void run() {
    collapse_below(context_.root(), false);
    // Outermost first, so that a node moves once however many groups were around it.
    std::for_each(emptied_.rbegin(), emptied_.rend(), [](Element group) { unwrap(group); });
  }

 private:
  // Recurses once a level, and the import bounds the depth.
  Children collapse_below(const ast::Node& parent, bool is_transparent) {
    Children children;
    for (const Element element : parent.child_elements()) {
      const std::size_t earlier_animations = animation_count_;
      if (is_animation(element)) last_animation_of_[animated_name(element)] = ++animation_count_;
      const Children inner = collapse_below(element, kTransparentParents.contains(element.id()));

      if (is_transparent && element.is(ElementId::G) &&
          collapse(element, inner, earlier_animations)) {
        emptied_.push_back(element);
        children.count += inner.count;
        children.last = inner.last;
      } else {
        ++children.count;
        children.last = element;
        children.has_description |= element.is(ElementId::Title, ElementId::Desc);
      }
    }
    return children;
  }

  /// Empties the group as far as it can, and tells whether its children can take its place.
  bool collapse(Element group, const Children& children, std::size_t earlier_animations) {
    if (!children.last || children.has_description) return false;
    if (children.count > 1 && !group.attributes().empty()) return false;
    if (is_seen_by_selectors(group, context_.sheets()) || is_needed_by_id(group)) return false;
    // A child that takes a value from the group by `inherit` would take another without it.
    if (is_read_by_children(group, {}, context_)) return false;

    if (!group.attributes().empty()) {
      const bool leaves = animation_count_ == earlier_animations;
      hand_down_.apply(group, *children.last, leaves, [&](std::string_view name) {
        const auto found = last_animation_of_.find(name);
        return found != last_animation_of_.end() && found->second > earlier_animations;
      });
    }
    return group.attributes().empty() && animation_count_ == earlier_animations;
  }

  bool is_needed_by_id(Element group) {
    const auto id = group.text_of(AttrId::Id);
    return id && (context_.uses_scripts() || context_.animations().is_animated(group) ||
                  context_.references().is_outline_target(*id));
  }

  ast::Context& context_;
  HandDown hand_down_;
  std::vector<Element> emptied_;
  /// Animations are numbered as they are met, which tells those below a group without a search.
  std::size_t animation_count_ = 0;
  parse::TextMap<std::size_t> last_animation_of_;
};

}  // namespace

JobResult run(const CollapseGroups&, ast::Context& context) {
  Collapser(context).run();
  return {};
}

}  // namespace zuph::optimiser
