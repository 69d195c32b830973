#include "optimiser/jobs/remove_hidden_elems.hpp"

#include <cstdint>
#include <optional>
#include <vector>

#include "ast/context.hpp"
#include "collections/element/content_model.hpp"
#include "optimiser/jobs/remove_hidden_elems/empty_shapes.hpp"
#include "optimiser/utils/definitions.hpp"
#include "optimiser/utils/movable_attributes.hpp"
#include "optimiser/utils/side_effects.hpp"
#include "optimiser/utils/switch_choices.hpp"
#include "parse/text_map.hpp"

namespace zuph::optimiser {
namespace {

using ast::AttrId;
using ast::ComputedStyles;
using ast::Element;
using ast::ElementId;

enum class Visibility : std::uint8_t { Shown, Hidden, Changing };

/// An element on the way down, with what its ancestors mean for it.
struct Level {
  Element element;
  Level* parent;
  Visibility visibility;
  bool in_definition;
  /// Worked out when first asked for.
  std::optional<bool> measures_content = std::nullopt;
};

/// What is left of a subtree, as far as the removal of an ancestor is concerned.
struct Content {
  /// Something in it is referenced, or acts from where it stands.
  bool is_needed = false;
  /// Something in it may be drawn under `visibility: hidden`.
  bool may_show = false;
};

Visibility visibility_of(const ast::ComputedValue& own, Visibility inherited) {
  if (own.is_dynamic() || inherited == Visibility::Changing) return Visibility::Changing;
  if (!own) return inherited;
  return own.is_keyword("hidden") ? Visibility::Hidden : Visibility::Shown;
}

/// `display` and its like mean nothing on a `<stop>`, a filter primitive or an animation.
bool can_be_hidden(Element element) {
  return in_category(element.id(), collections::ElementCategory::Renderable) ||
         element.is(ElementId::Defs) || is_definition(element);
}

class HiddenElements {
 public:
  HiddenElements(const RemoveHiddenElems& options, ast::Context& context)
      : options_(options),
        context_(context),
        has_scripts_(context.uses_scripts()),
        trusts_styles_(!context.sheets().has_keyframes()) {}

  void run(Element root) {
    prune(root, nullptr);
    remove_orphaned_uses();
    if (!has_scripts_ && !context_.has_stylesheets()) remove_unreferenced_definitions();
    for (const Element element : undisplayed_) remove_element(element);
    remove_empty_defs();
  }

 private:
  struct Defs {
    Element element;
    bool had_elements;
  };

  /// Children first, so that an element learns of its subtree without searching it.
  Content prune(Element element, Level* parent) {
    const ComputedStyles styles = *context_.styles(element);
    const ast::ComputedValue own = styles.get_own(AttrId::Visibility);
    const bool in_definition = parent && parent->in_definition;
    Level level{element, parent,
                visibility_of(own, parent ? parent->visibility : Visibility::Shown),
                in_definition || is_definition(element)};
    if (parent && !in_definition) note(element);

    Content content;
    for (const Element child : element.child_elements()) {
      const Content inner = prune(child, &level);
      content.is_needed |= inner.is_needed;
      content.may_show |= inner.may_show;
    }
    content.is_needed |= works_without_id(element);
    content.may_show |= own && level.visibility != Visibility::Hidden;
    // What these draw has a visibility of its own, out of sight from here.
    content.may_show |= element.is(ElementId::Use, ElementId::ForeignObject);
    if (level.visibility == Visibility::Hidden && styles.get(AttrId::Filter))
      content.may_show = true;

    if (parent && !has_scripts_ && !content.is_needed && try_remove(level, styles, content)) {
      return {};
    }
    content.is_needed = content.is_needed || is_referenced(element);
    return content;
  }

  void note(Element element) {
    if (element.is(ElementId::Defs)) defs_.push_back({element, !element.child_elements().empty()});
    if (element.is(ElementId::Use)) uses_.push_back(element);
    if (is_definition(element)) definitions_.push_back(element);
  }

  bool try_remove(Level& level, const ComputedStyles& styles, Content content) {
    const Element element = level.element;
    if (!can_be_hidden(element) || holds_a_place(element)) return false;
    if (trusts_styles_ && !is_referenced(element)) {
      if (is_invisible(level, styles, content) && !takes_up_room(level)) return remove(element);
      if (is_undisplayed(element, styles)) {
        // It goes last: what its content refers to stays, what it refers to itself need not.
        element.remove_attributes_if([](const ast::Attr&) { return true; });
        undisplayed_.push_back(element);
        return true;
      }
    }
    return is_empty_shape(element, styles, options_, context_) && try_remove_shape(level, styles);
  }

  bool is_invisible(const Level& level, const ComputedStyles& styles, Content content) const {
    if (options_.is_hidden.value_or(true) && level.visibility == Visibility::Hidden &&
        !content.may_show) {
      return true;
    }
    // A clip path takes no notice of opacity.
    if (!options_.opacity_zero.value_or(true) || level.in_definition) return false;
    const auto* opacity = styles.get(AttrId::Opacity).get<css::Alpha>();
    // A transparent path still takes the pointer: with sheets about, it is likely a hit area.
    return opacity && opacity->value == 0 &&
           !(level.element.is(ElementId::Path) && context_.has_stylesheets());
  }

  bool is_undisplayed(Element element, const ComputedStyles& styles) const {
    if (!options_.display_none.value_or(true) || element.is(ElementId::Marker)) return false;
    const auto* display = styles.get(AttrId::Display).get<css::Display>();
    return display && display->is_none();
  }

  /// Whether the element counts although it is not seen. Editors widen a blurred group's filter
  /// region with a transparent rectangle; a `<use>` may filter it too, or make it visible.
  bool takes_up_room(Level& level) {
    return measures_content(*level.parent) || context_.references().is_reused(level.element);
  }

  /// Whether the box of the content sizes an effect, moves later text or can be clicked.
  bool measures_content(Level& level) {
    if (!level.measures_content) {
      level.measures_content = level.element.is(ElementId::Text, ElementId::A) ||
                               has_effect(level.element, context_) ||
                               context_.styles(level.element)->get_property("transform-box") ||
                               (level.parent && measures_content(*level.parent));
    }
    return *level.measures_content;
  }

  bool try_remove_shape(Level& level, const ComputedStyles& styles) {
    const Element shape = level.element;
    if (styles.get(AttrId::Filter)) return false;
    // A lone move is a point of its group's box.
    const auto* data = shape.get<path::Path>(AttrId::D);
    if (data && !data->empty() && measures_content(*level.parent)) return false;
    if (is_referenced(shape)) {
      const std::string_view id = *shape.text_of(AttrId::Id);
      const ast::References& references = context_.references();
      if (!level.parent->element.is(ElementId::Defs) || shape.is(ElementId::Pattern) ||
          !references.is_use_target(id) || references.is_pinned(id)) {
        return false;
      }
      removed_definition_ids_.insert(id);
    }
    return remove(shape);
  }

  bool remove(Element element) { return remove_element(element); }

  bool is_referenced(Element element) const {
    const auto id = element.text_of(AttrId::Id);
    return id && context_.references().is_referenced(*id);
  }

  void remove_orphaned_uses() {
    if (removed_definition_ids_.empty()) return;
    for (const Element use : uses_) {
      const auto id = ast::linked_id(use, context_.arena());
      if (id && removed_definition_ids_.contains(*id) && use.child_elements().empty() &&
          !holds_a_place(use) && !is_referenced(use)) {
        remove_element(use);
      }
    }
  }

  void remove_unreferenced_definitions() {
    if (definitions_.empty()) return;
    context_.catch_up();
    for (const Element definition : definitions_) {
      if (is_unreferenced(definition)) remove_element(definition);
    }
  }

  bool is_unreferenced(Element definition) const {
    for (const Element inner : definition.descendants()) {
      if (is_referenced(inner) || works_without_id(inner)) return false;
    }
    return !is_referenced(definition);
  }

  void remove_empty_defs() const {
    for (const auto& [defs, had_elements] : defs_) {
      const bool was_emptied = had_elements && defs.child_elements().empty();
      if (was_emptied || defs.only_whitespace_children()) remove_element(defs);
    }
  }

  const RemoveHiddenElems& options_;
  ast::Context& context_;
  bool has_scripts_;
  bool trusts_styles_;
  /// These three hold only what stands outside every definition.
  std::vector<Defs> defs_;
  std::vector<Element> uses_;
  std::vector<Element> definitions_;
  std::vector<Element> undisplayed_;
  parse::TextSet removed_definition_ids_;
};

}  // namespace

JobResult run(const RemoveHiddenElems& options, ast::Context& context) {
  if (context.sheets().selector_error()) return tl::unexpected(JobsError::selector());
  const auto root = context.document().root_element();
  if (root && !are_siblings_counted(context)) HiddenElements(options, context).run(*root);
  return {};
}

}  // namespace zuph::optimiser
