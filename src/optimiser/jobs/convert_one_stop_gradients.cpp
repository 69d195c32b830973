/*
 * Replaces fills and strokes that point at a one-colour gradient by that colour, then deletes
 * gradients that nothing needs any more. `Converter::run` records the gradients in document order,
 * indexes the ids, and lets `decide` give each its colour and mark it as spent. References are
 * rewritten next, and `keep_referenced` takes the mark back from gradients still in use before
 * `remove_spent` deletes others. The passes share `gradients_` and `by_id_` and depend on this
 * order. Unused `xlink` declarations go last, even where the document has no gradient.
 */
#include "optimiser/jobs/convert_one_stop_gradients.hpp"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "ast/context.hpp"
#include "ast/namespace_declaration.hpp"
#include "collections/element/content_model.hpp"
#include "css/input.hpp"
#include "optimiser/utils/animated_prefix.hpp"
#include "optimiser/utils/bounding_box.hpp"
#include "optimiser/utils/switch_choices.hpp"
#include "parse/text_map.hpp"

namespace zuph::optimiser {
namespace {

using ast::Attr;
using ast::AttrId;
using ast::Element;
using ast::ElementId;

bool is_gradient(Element element) {
  return element.is(ElementId::LinearGradient, ElementId::RadialGradient);
}

/// A static value of a property that is typed as an attribute, but not as a declaration.
template <class T>
std::optional<T> value_of(const ast::ComputedValue& value, parse::Arena& arena) {
  // Where neither the parsed tokens nor the typed value yields a `T`, the result is empty, and
  // `flat_color` then refuses the stop.
  if (const auto* tokens = value.get<css::TokenList>()) {
    return css::parse_css<T>(tokens->text(), arena);
  }
  const T* typed = value.get<T>();
  return typed ? std::optional(*typed) : std::nullopt;
}

/// The colour of a stop, if it is opaque and the same wherever and whenever it is painted.
std::optional<css::Color> flat_color(Element stop, ast::Context& context) {
  const auto styles = context.styles(stop);
  if (!styles) return std::nullopt;
  // An unset opacity skips this test. One of 0.5 refuses the stop, and so does one that cannot be
  // read as a number.
  if (const ast::ComputedValue opacity = styles->get(AttrId::StopOpacity)) {
    const auto alpha = value_of<css::Alpha>(opacity, context.arena());
    if (!alpha || alpha->value < 1) return std::nullopt;
  }
  auto color = value_of<css::Color>(styles->get(AttrId::StopColor), context.arena());
  // A colour without an rgba value, such as `currentColor`, may differ from place to place. The
  // alpha has to equal the default of `Rgba`.
  if (!color || !color->rgba() || color->rgba()->alpha != css::Rgba{}.alpha) return std::nullopt;
  return color;
}

/// A gradient in the units of a bounding box paints nothing where the box has no area.
bool has_flat_box(Element element) {
  if (const auto* data = element.get<path::Path>(AttrId::D)) return is_flat(*data);
  if (const auto* points = element.get<path::Points>(AttrId::Points)) return is_flat(points->path);
  // Held as written, they may be flat too.
  if (element.has_attribute(AttrId::D) || element.has_attribute(AttrId::Points)) return true;
  // Compares the values as text, with "0" for a missing attribute. In `<line x2="9"/>` both `y1`
  // and `y2` give "0", so the line is flat.
  const auto are_equal = [element](std::string_view first, std::string_view second) {
    const auto text_of = [element](std::string_view name) {
      const Attr* attr = element.find_local(name);
      return attr ? attr->to_value_string() : "0";
    };
    return text_of(first) == text_of(second);
  };
  return element.is(ElementId::Line) && (are_equal("x1", "x2") || are_equal("y1", "y2"));
}

class Converter {
 public:
  explicit Converter(ast::Context& context) : context_(context) {}

  void run() {
    for (const Element element : context_.root().descendants()) {
      if (is_gradient(element)) gradients_.push_back(survey(element));
    }
    if (gradients_.empty()) return;
    for (const Element element : context_.root().descendants()) {
      any_flat_box_ = any_flat_box_ || has_flat_box(element);
    }
    // This stores pointers into `gradients_`, so the vector must be complete by now and must not
    // grow afterwards.
    index_ids();
    for (Gradient& gradient : gradients_) decide(gradient);
    // Has to come before `keep_referenced`, so that a reference turned into a colour no longer
    // holds its gradient.
    for (const Element element : context_.root().descendants()) replace_references(element);
    keep_referenced();
    remove_spent();
  }

 private:
  struct Gradient {
    Element element;
    bool has_stops = false;
    /// That of its own single stop.
    std::optional<css::Color> stop_color;
    /// What it paints, with its own stop or its template's.
    std::optional<css::Color> color;
    bool is_spent = false;
  };

  // `stop` ends up as the last stop, and its colour is asked for only where the count is 1. Two
  // stops give `has_stops` without a `stop_color`, which leaves the gradient as it is.
  Gradient survey(Element element) const {
    std::size_t count = 0;
    std::optional<Element> stop;
    for (const Element child : element.child_elements()) {
      if (!child.is(ElementId::Stop)) continue;
      stop = child;
      ++count;
    }
    return {element, count > 0, count == 1 ? flat_color(*stop, context_) : std::nullopt, {}};
  }

  /// Renderers differ on which holder of a shared id a link finds, so such an id names no
  /// gradient here, and its holders stay.
  void index_ids() {
    const ast::References& references = context_.references();
    auto next = gradients_.begin();
    for (const Element element : context_.root().descendants()) {
      // This walk meets the gradients in the order in which `run` recorded them, so `next` must
      // advance on each one, even if it has no id.
      Gradient* gradient = is_gradient(element) ? &*next++ : nullptr;
      const auto id = element.text_of(AttrId::Id);
      if (id) by_id_.emplace(*id, references.is_held_twice(*id) ? nullptr : gradient);
    }
  }

  // Null stands both for an id that is absent and for one that names no usable gradient. `decide`
  // looks into `by_id_` itself to tell them apart.
  Gradient* find(std::optional<std::string_view> id) const {
    const auto found = id ? by_id_.find(*id) : by_id_.end();
    return found == by_id_.end() ? nullptr : found->second;
  }

  void decide(Gradient& gradient) const {
    if (context_.animations().is_animated(gradient.element)) return;
    const auto own = gradient.element.text_of(AttrId::Id);
    if (own && context_.references().is_held_twice(*own)) return;
    const auto link = ast::linked_id(gradient.element, context_.arena());
    // Own stops win over linked ones, and one link is followed. If `a` links to `b`, `b` to `c`,
    // and only `c` has a stop, `b` gets the colour and `a` gets none.
    const Gradient* source = gradient.has_stops ? &gradient : find(link);
    if (source) gradient.color = source->stop_color;
    // The second case has no stops and links to an id that no element holds. It gets no colour, so
    // references to it stay as written, and `keep_referenced` can still keep it.
    gradient.is_spent = gradient.color || (!source && link && !by_id_.contains(*link));
  }

  void replace_references(Element element) const {
    for (Attr& attr : element.attributes()) {
      if (attr.name == AttrId::Fill || attr.name == AttrId::Stroke) {
        replace(attr.get<css::Paint>(), attr.name == AttrId::Stroke, element);
      } else if (auto* block = attr.get<css::DeclarationBlock>()) {
        for (auto* list : {&block->normal, &block->important}) {
          for (css::Declaration& declaration : *list) {
            replace(declaration.get<css::Paint>(), declaration.id == css::PropertyId::Stroke,
                    element);
          }
        }
      }
    }
  }

  void replace(css::Paint* paint, bool is_stroke, Element element) const {
    if (!paint || !paint->url()) return;
    // A group or a `<use>` may pass its stroke on to a line that the gradient leaves blank.
    const bool is_shape = in_category(element.id(), collections::ElementCategory::Shape);
    if (is_stroke && any_flat_box_ && !is_shape) return;
    const Gradient* gradient = find(ast::local_id(paint->url()->text, context_.arena()));
    // A reference left in place here still counts later, so a gradient can become a colour in one
    // shape and yet stay for another.
    if (gradient && gradient->color && !has_flat_box(element)) {
      paint->value = *gradient->color;
    }
  }

  /// A link from a spent gradient counts only once that gradient turns out to be needed.
  void keep_referenced() {
    std::vector<std::pair<Gradient*, ast::Attributes>> hidden;
    for (Gradient& gradient : gradients_) {
      if (!gradient.is_spent) continue;
      hidden.emplace_back(&gradient, gradient.element.replace_attributes({}));
    }
    if (hidden.empty()) return;
    // Facts gathered earlier may still include the rewritten paints and the links just hidden, so
    // the references are counted afresh.
    context_.forget_facts();
    const ast::References& references = context_.references();
    // The attributes must be back before the next loop, which reads links from them.
    for (auto& [gradient, attributes] : hidden) {
      gradient->element.replace_attributes(std::move(attributes));
    }

    for (Gradient& gradient : gradients_) {
      if (!references.is_referenced(gradient.element)) continue;
      // If a shape still uses `a`, and `a` links to `b`, both are kept. Clearing the mark also
      // ends the walk where links form a circle.
      for (Gradient* needed = &gradient; needed && needed->is_spent;
           needed = find(ast::linked_id(needed->element, context_.arena()))) {
        needed->is_spent = false;
      }
    }
  }

  void remove_spent() const {
    // Removing an element can change what selectors such as `a + b` match among its siblings, so
    // here every gradient stays.
    if (context_.sheets().tests_siblings()) return;
    std::vector<Element> parents;
    for (const Gradient& gradient : gradients_) {
      const auto parent = gradient.element.parent_element();
      if (!gradient.is_spent || !parent) continue;
      if (!remove_element(gradient.element)) continue;
      // Neighbouring gradients in one `<defs>` list it once. A gradient that was spent without a
      // colour does not put its parent up for removal.
      if (gradient.color && parent->is(ElementId::Defs) &&
          (parents.empty() || parents.back() != *parent)) {
        parents.push_back(*parent);
      }
    }
    for (const Element defs : parents) {
      if (defs.child_elements().empty() && !context_.references().is_referenced(defs)) {
        remove_element(defs);
      }
    }
  }

  ast::Context& context_;
  std::vector<Gradient> gradients_;
  parse::TextMap<Gradient*> by_id_;
  bool any_flat_box_ = false;
};

constexpr std::string_view kXLink = "xlink";

// The declaration `xmlns:xlink` has the prefix `xmlns`, so it does not count as a use of itself.
bool uses_xlink_prefix(Element element) {
  const std::span<const ast::Attr> attributes = element.attributes();
  return element.name().prefix().value() == kXLink ||
         std::any_of(attributes.begin(), attributes.end(), [](const Attr& attr) {
           return attr.name.prefix().value() == kXLink || animated_prefix(attr) == kXLink;
         });
}

void remove_unused_xlink(const ast::Node& root) {
  std::vector<Element> viewports;
  for (const Element element : root.descendants()) {
    // One use anywhere keeps all the declarations, so nothing is removed until the whole walk is
    // done.
    if (uses_xlink_prefix(element)) return;
    if (element.is(ElementId::Svg)) viewports.push_back(element);
  }
  for (const Element svg : viewports) {
    svg.remove_attributes_if([](const Attr& attr) {
      const auto declaration = ast::NamespaceDeclaration::from(attr);
      return declaration && declaration->prefix == kXLink;
    });
  }
}

}  // namespace

JobResult run(const ConvertOneStopGradients&, ast::Context& context) {
  Converter(context).run();
  // Comes second because a deleted gradient may have held the last `xlink:href`.
  remove_unused_xlink(context.root());
  return {};
}

}  // namespace zuph::optimiser
