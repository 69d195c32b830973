/*
 * Minifies the CSS in style attributes and style elements, and removes what ends up empty. A
 * single walk over the document handles the attributes at once and collects the elements with
 * parsed rules. Those sheets then lose their unused selectors, if the options allow it, before
 * they are minified, and the emptied elements are removed last.
 */
#include "optimiser/jobs/minify_styles.hpp"

#include <algorithm>
#include <vector>

#include "ast/context.hpp"
#include "ast/facts/sheets.hpp"
#include "ast/selectors/simple_selectors.hpp"
#include "css/minifier.hpp"
#include "optimiser/utils/style_elements.hpp"
#include "parse/overloaded.hpp"
#include "parse/text_map.hpp"

namespace zuph::optimiser {
namespace {

using ast::AttrId;
using ast::Element;

/// The element names, ids and classes that a document has, in any namespace.
class Usage {
 public:
  explicit Usage(ast::Context& context) {
    for (const Element element : context.root().descendants()) {
      names_.insert(element.name().local_name());
      ids_.insert(ast::selectable_id(element));
      ast::visit_selectable_classes(element,
                                    [this](std::string_view name) { classes_.insert(name); });
      // A class that an animation sets may appear in no class attribute, yet rules for it can
      // apply while it runs.
      if (ast::is_animation(element) && ast::animated_name(element) == "class") {
        add_animated_classes(element, context.arena());
      }
    }
  }

  /// Drops each top-level selector that is made only of names that the document lacks.
  void remove_unused(css::RuleList& rules) const {
    for (css::Rule& rule : rules) {
      auto* style = rule.as<css::StyleRule>();
      if (!style) continue;
      std::erase_if(style->selectors, [this](const css::Selector& selector) {
        // One part that may be used saves the whole selector: ".gone > .here" stays if the
        // document has the class here, and so does ".gone:hover", since a pseudo-class is never
        // ruled out.
        return std::none_of(selector.components.begin(), selector.components.end(),
                            [this](const css::Component& part) { return may_be_used(part); });
      });
    }
  }

 private:
  void add_animated_classes(Element animation, parse::Arena& arena) {
    for (const AttrId id : {AttrId::From, AttrId::To, AttrId::By, AttrId::ValuesAnimate}) {
      const ast::Attr* attr = animation.find(id);
      // The names put into the set are cut from this text, so the arena keeps it beyond the loop.
      std::string_view rest = attr ? arena.keep(attr->to_value_string()) : "";
      while (!rest.empty()) {
        const std::string_view name = rest.substr(0, rest.find_first_of("; \t\n\f\r"));
        classes_.insert(name);
        // Skips the name and its separator. In "a b" the first turn removes two characters; the
        // last name has no separator, and the minimum stops the removal at the end of the text.
        rest.remove_prefix(std::min(name.size() + 1, rest.size()));
      }
    }
  }

  bool may_be_used(const css::Component& component) const {
    return std::visit(
        parse::Overloaded{
            [](css::Combinator) { return false; },
            [this](const css::ClassSelector& part) { return classes_.contains(part.name); },
            [this](const css::IdSelector& part) { return ids_.contains(part.name); },
            [this](const css::TypeSelector& part) {
              // The collected names carry no namespace, so a type with an explicit prefix cannot
              // be ruled out by them.
              return part.prefix != css::NamespacePrefix{} || names_.contains(part.name);
            },
            [](const auto&) { return true; },
        },
        component);
  }

  parse::TextSet names_, ids_, classes_;
};

void minify_style_attribute(Element element) {
  auto* block = element.get<css::DeclarationBlock>(AttrId::Style);
  if (!block) return;
  css::minify(*block);
  // Tested after minifying, so a block that only then becomes empty takes its attribute with it.
  if (block->empty()) element.remove_attribute(AttrId::Style);
}

// Scripts may add names that the document does not have yet, so only Force removes selectors
// despite them.
bool removes_unused(RemoveUnused usage, ast::Context& context) {
  return usage == RemoveUnused::Force || (usage == RemoveUnused::True && !context.uses_scripts());
}

}  // namespace

JobResult run(const MinifyStyles& options, ast::Context& context) {
  std::vector<Element> styles;
  for (const Element element : context.root().descendants()) {
    if (!ast::is_style_element(element) || !element.has_children()) {
      minify_style_attribute(element);
    } else if (rules_of(element)) {
      styles.push_back(element);
    }
  }
  if (styles.empty()) return {};

  if (removes_unused(options.usage, context)) {
    // Built once for all sheets, since it walks the whole document.
    const Usage usage(context);
    for (const Element style : styles) usage.remove_unused(*rules_of(style));
  }
  for (const Element style : styles) css::minify_stylesheet(*rules_of(style));
  // From here on the list holds only the elements whose sheets are empty, which are the ones to
  // remove.
  std::erase_if(styles, [](Element style) { return !rules_of(style)->empty(); });
  remove_spent_styles(styles, context);
  return {};
}

}  // namespace zuph::optimiser
