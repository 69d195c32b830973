#include "optimiser/jobs/convert_style_to_attrs.hpp"

#include <algorithm>
#include <bitset>
#include <vector>

#include "ast/context.hpp"
#include "css/property_overlap.hpp"
#include "css/renderer_support.hpp"

namespace zuph::optimiser {
namespace {

using ast::Attr;
using ast::AttrId;
using ast::Element;
using ast::ElementId;

/// Sorts the declarations of one element, from the weakest to the strongest, into those that
/// become attributes and those that stay.
class Conversion {
 public:
  Conversion(Element element, ast::Context& context) : element_(element), context_(context) {}

  void take(std::vector<css::Declaration>& list, bool is_important) {
    std::vector<css::Declaration> kept;
    for (css::Declaration& declaration : list) {
      if (take_declaration(declaration, is_important)) continue;
      hold_back_overlapping(declaration.name);
      kept.push_back(std::move(declaration));
    }
    list = std::move(kept);
  }

  void set_attributes() && {
    for (Attr& attr : attributes_) element_.set_attribute(std::move(attr));
  }

 private:
  bool take_declaration(const css::Declaration& declaration, bool is_important) {
    if (declaration.tokens() || held_back_[static_cast<std::size_t>(declaration.id)]) return false;
    auto attr = Attr::from_property(declaration);
    if (!attr || !means_the_same(*attr) || may_be_outranked(*attr, is_important)) return false;

    const auto earlier = std::find_if(attributes_.begin(), attributes_.end(),
                                      [&](const Attr& other) { return other.name == attr->name; });
    if (earlier == attributes_.end()) {
      attributes_.push_back(std::move(*attr));
      return true;
    }
    // The earlier value may be there for the renderers that do not know this one.
    if (!css::is_understood_everywhere(declaration.value)) return false;
    *earlier = std::move(*attr);
    return true;
  }

  bool means_the_same(const Attr& attr) const {
    // Renderers know these two shorthands only as properties.
    if (attr.name == AttrId::Font || attr.name == AttrId::Marker) return false;
    if (const auto* list = attr.get<collections::SVGTransformList>()) {
      if (!list->to_matrix() || element_.is(ElementId::LinearGradient, ElementId::RadialGradient,
                                            ElementId::Pattern, ElementId::Svg)) {
        return false;
      }
    }
    return ast::AttrName::resolve(element_.id(), attr.name.prefix(), attr.name.local_name()) ==
           attr.id();
  }

  /// An attribute loses to every rule, and to animations that the declaration would override.
  bool may_be_outranked(const Attr& attr, bool is_important) const {
    if ((is_important || attr.name == AttrId::Transform) &&
        context_.animations().is_animated(element_, attr.name)) {
      return true;
    }
    ast::Sheets& sheets = context_.sheets();
    const std::string_view name = attr.name.local_name();
    return sheets.any() &&
           (sheets.may_set(element_, name) || sheets.mentions_attribute(name) ||
            sheets.mentions_attribute("style") || context_.animations().animates(AttrId::Class));
  }

  /// In `font:9px a;font-size:20px`, the size would lose to the shorthand once it is an attribute.
  void hold_back_overlapping(std::string_view name) {
    for (std::size_t i = 0; i < css::kTypedPropertyCount; ++i) {
      if (css::properties_overlap(name, css::name_of(static_cast<css::PropertyId>(i)))) {
        held_back_.set(i);
      }
    }
  }

  Element element_;
  ast::Context& context_;
  std::vector<Attr> attributes_;
  std::bitset<css::kTypedPropertyCount> held_back_;
};

}  // namespace

JobResult run(const ConvertStyleToAttrs& options, ast::Context& context) {
  for (const Element element : context.root().descendants()) {
    Attr* style = element.find(AttrId::Style);
    auto* block = style ? style->get<css::DeclarationBlock>() : nullptr;
    if (!block) continue;

    css::minify(*block);
    // Converted on a copy: asking whether a keyframe may apply reads the element's own `style`.
    css::DeclarationBlock rest = *block;
    Conversion conversion(element, context);
    conversion.take(rest.normal, false);
    if (!options.keep_important) conversion.take(rest.important, true);
    *block = std::move(rest);
    if (block->empty()) element.remove_attribute(AttrId::Style);
    std::move(conversion).set_attributes();
  }
  return {};
}

}  // namespace zuph::optimiser
