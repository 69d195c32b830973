#include "optimiser/jobs/collapse_groups/hand_down.hpp"

#include <algorithm>
#include <span>

#include "ast/facts/inherits_from_parent.hpp"
#include "ast/namespace_declaration.hpp"
#include "collections/attribute/property_attr.hpp"
#include "collections/element/content_model.hpp"
#include "optimiser/utils/movable_attributes.hpp"

namespace zuph::optimiser {
namespace {

using ast::Attr;
using ast::AttrId;
using ast::AttrName;
using ast::Element;
using ast::ElementId;
using collections::SVGTransformList;

/// Up to this many attributes, a scan is faster than an index.
constexpr std::size_t kScanLimit = 64;
/// How many groups in a row may hand down to a child with more, since each one reads them all.
constexpr std::size_t kRoundLimit = 8;

bool is_presentation(AttrId id) { return in_group(id, collections::AttributeGroup::Presentation); }
bool is_inherited(AttrId id) { return has_flag(id, collections::AttrFlags::Inheritable); }

template <class Test>
bool any_declaration(const css::DeclarationBlock& block, Test test) {
  return std::ranges::any_of(block.normal, test) || std::ranges::any_of(block.important, test);
}

/// Whether a property that does nothing on a group, and is not inherited, would act on `child`.
bool would_wake(std::string_view property, Element child) {
  using Names = std::span<const std::string_view>;
  static constexpr std::string_view kOnAny[] = {
      "vector-effect", "x", "y", "width", "height", "d", "cx", "cy", "r", "rx", "ry"};
  static constexpr std::string_view kOnText[] = {"alignment-baseline", "baseline-shift",
                                                 "unicode-bidi", "inline-size"};
  static constexpr std::string_view kOnViewport[] = {"overflow", "clip"};
  const auto among = [property](Names names) { return std::ranges::count(names, property) != 0; };

  if (child.is(ElementId::G)) return false;
  if (child.is(ElementId::Svg, ElementId::ForeignObject, ElementId::Image) && among(kOnViewport)) {
    return true;
  }
  return among(kOnAny) || (child.is(ElementId::Text) && among(kOnText));
}

/// Whether a property draws text differently from `child` than from its group. A decoration takes
/// the paint of the element that declares it, and browsers reset `white-space` on each `<text>`.
bool would_restyle_text(std::string_view property, Element child) {
  if (property.starts_with("white-space")) return child.is(ElementId::Text);
  return property.starts_with("text-decoration") &&
         !in_category(child.id(), collections::ElementCategory::Shape);
}

/// Whether the element's `style` may set one of the properties that `other` has as attributes.
bool style_overrides(Element element, Element other) {
  return std::ranges::any_of(other.attributes(), [element](const Attr& attr) {
    return is_presentation(attr.id()) && style_may_set(element, attr.name.local_name());
  });
}

/// Whether the declaration gives something else on a child than on both the child and its group.
bool compounds(const css::Declaration& declaration) {
  return may_be_relative(declaration) ||
         !is_inherited(collections::from_property_id(declaration.id));
}

bool transform_clashes(Element group, Element child, ast::Context& context) {
  return child.is(ElementId::Svg) || !has_plain_transform(group, context) ||
         !has_plain_transform(child, context) || is_read_by_children(child, "transform", context);
}

bool is_uninherited(const css::Declaration& declaration) {
  return !declaration.is_custom() && !is_inherited(collections::from_property_id(declaration.id));
}

bool style_clashes(const Attr& style, Element group, Element child, ast::Context& context) {
  const auto* block = style.get<css::DeclarationBlock>();
  if (!block || context.sheets().may_match(child) || style_overrides(group, child)) return true;
  const auto names_color = [](const css::Declaration& item) { return names_current_color(item); };
  if (any_declaration(*block, names_color) && !keeps_current_color(group, child, context)) {
    return true;
  }
  if (const Attr* own = child.find(AttrId::Style); own && *own == style) {
    return any_declaration(*block, compounds);
  }
  // The child's children may take what the child is given by `inherit`.
  if (any_declaration(*block, is_uninherited) && is_read_by_children(child, {}, context)) {
    return true;
  }
  return any_declaration(*block, [&](const css::Declaration& declaration) {
    return would_wake(declaration.name, child) || would_restyle_text(declaration.name, child) ||
           sets_display_contents(declaration);
  });
}

bool can_receive(Element group, Element child, ast::Context& context) {
  if (!transforms_like_group(child) && !child.is(ElementId::Svg, ElementId::Defs)) return false;
  if (child.has_attribute(AttrId::Id) || has_effect(group, context)) return false;
  if (child.is(ElementId::G) && child.has_attribute(AttrId::Transform)) return false;
  // A child blends with what is behind it, unless the group's `opacity` isolates it.
  if (style_may_set(child, "mix-blend-mode") || context.sheets().may_set(child, "mix-blend-mode")) {
    return false;
  }
  // A CSS transform or an origin would replace or shift the child's own transform.
  if (!has_plain_transform(group, context) &&
      (child.is(ElementId::Svg) || child.has_attribute(AttrId::Transform) ||
       !has_plain_transform(child, context))) {
    return false;
  }
  // The group's `1em` would be measured in the child's font.
  return !may_hold_relative_value(group) ||
         !(child.has_attribute(AttrId::FontSize) || style_may_set(child, "font-size") ||
           context.sheets().may_set(child, "font-size"));
}

}  // namespace

void HandDown::apply(Element group, Element child, bool group_leaves, AnimationTest is_animated) {
  if (std::exchange(child_, child) != child) {
    if (!positions_.empty()) positions_ = decltype(positions_)();
    indexed_count_ = rounds_ = 0;
  }
  if (child.attributes().size() > kScanLimit && ++rounds_ > kRoundLimit) return;
  if (!can_receive(group, child, context_)) return;
  is_read_by_children_.reset();
  inherits_.reset();
  const std::span<Attr> attributes = group.attributes();
  if (std::ranges::any_of(attributes, [&](auto& attr) { return clashes(attr, group, child); })) {
    return;
  }

  auto stop = std::ranges::find_if(attributes, [&](const Attr& attr) {
    return is_animated(attr.name.local_name()) || !can_land(attr, child);
  });
  if (stop != attributes.end()) {
    // Values that depend on each other go together, and a `<use>` must find all under the id.
    if (may_hold_relative_value(group) || style_overrides(group, group)) return;
    if (!has_plain_transform(group, context_)) return;
    stop = std::ranges::find(attributes.begin(), stop, AttrId::Id, &Attr::id);
  }
  // A declaration binds the group's own name and those that it keeps: it goes only with them all.
  const auto first =
      stop == attributes.end() && group_leaves
          ? attributes.begin()
          : std::ranges::find_if_not(attributes.begin(), stop, ast::is_namespace_declaration);
  const auto from = static_cast<std::size_t>(first - attributes.begin());
  for (Attr& attr : group.take_attributes(from, static_cast<std::size_t>(stop - first))) {
    land(std::move(attr), child);
  }
}

Attr* HandDown::find(Element child, const AttrName& name) {
  const std::span<Attr> attributes = child.attributes();
  if (attributes.size() <= kScanLimit) return child.find_named(name);

  for (; indexed_count_ < attributes.size(); ++indexed_count_) {
    const AttrName& known = attributes[indexed_count_].name;
    positions_[known.namespace_uri()].try_emplace(known.local_name(), indexed_count_);
  }
  const auto& locals = positions_[name.namespace_uri()];
  const auto found = locals.find(name.local_name());
  return found == locals.end() ? nullptr : &attributes[found->second];
}

bool HandDown::clashes(const Attr& attr, Element group, Element child) {
  if (attr.id() == AttrId::Style) return style_clashes(attr, group, child, context_);
  if (attr.id() == AttrId::Transform) return transform_clashes(group, child, context_);
  // A `<use>` gives its size to an `<svg>` that it names, but not to one in a group. Chromium
  // takes a `<use>` that holds an id held twice for its own target, and draws nothing.
  if (attr.id() == AttrId::Id) {
    const auto id = group.text_of(AttrId::Id);
    return child.is(ElementId::Svg) || (id && context_.references().is_held_twice(*id));
  }
  if (attr.id() == AttrId::XmlSpace) return would_restyle_text("white-space", child);

  const std::string_view property = attr.name.local_name();
  if (would_restyle_text(property, child)) return true;
  if (!is_presentation(attr.id())) return false;
  if (names_current_color(attr) && !keeps_current_color(group, child, context_)) return true;
  // What a value that was not read comes to, and whether it counts at all, may hang on the element
  // that holds it.
  if (sets_display_contents(attr) || attr.is_unparsed()) return true;
  if (would_wake(property, child) || context_.sheets().may_set(child, property)) return true;
  const Attr* own = find(child, attr.name);
  if (!is_inherited(attr.id())) {
    if (!is_read_by_children_) is_read_by_children_ = is_read_by_children(child, {}, context_);
    return own || style_may_set(child, property) || *is_read_by_children_;
  }
  if (own && may_be_relative(*own)) return true;
  // One that the child takes from its parent under another name, as `marker="inherit"` takes
  // `marker-start`, would come from elsewhere.
  if (!inherits_) {
    inherits_.emplace();
    for (const Attr& held : child.attributes()) {
      if (ast::inherits_from_parent(held, held.name.local_name())) inherits_->push_back(&held);
    }
  }
  if (std::ranges::any_of(*inherits_, [&](const Attr* held) {
        return held != own && ast::inherits_from_parent(*held, property);
      })) {
    return true;
  }

  const auto styles = context_.styles(child);
  if (!styles) return style_may_set(child, property);
  const ast::ComputedValue declared = styles->get_property(property);
  return declared && (!declared.declaration || may_be_relative(*declared.declaration));
}

bool HandDown::can_land(const Attr& attr, Element child) {
  // The `x` that a group ignores would move a `<rect>`.
  if (AttrName::resolve(child.id(), attr.name.prefix(), attr.name.local_name()) != attr.id()) {
    return false;
  }
  const Attr* own = find(child, attr.name);
  return !own || (is_presentation(own->id()) && !own->is_unparsed()) || *own == attr;
}

void HandDown::land(Attr attr, Element child) {
  Attr* own = find(child, attr.name);
  if (!own) {
    child.append_attribute(std::move(attr));
  } else if (own->is_inherit()) {
    own->value = std::move(attr.value);
  } else if (const auto* outer = attr.get<SVGTransformList>()) {
    prepend_transform(child, *outer);
  }
}

}  // namespace zuph::optimiser
