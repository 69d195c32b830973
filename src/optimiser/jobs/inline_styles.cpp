/*
 * Copies the declarations of matching style rules into `style` attributes, then takes the inlined
 * selectors out of the sheets and clears what this has made redundant. `run` finds the style
 * elements, `inline_rules` plans and applies the moves, and `Styled` records carry the class and
 * id usage over to the clean-up. Selectors may be erased only once their declarations are copied,
 * and attributes, classes and ids are judged by the sheets that remain.
 */
#include "optimiser/jobs/inline_styles.hpp"

#include <algorithm>
#include <bitset>

#include "ast/facts/sheets.hpp"
#include "ast/visitor.hpp"
#include "collections/attribute/property_attr.hpp"
#include "css/minifier.hpp"
#include "css/renderer_support.hpp"
#include "optimiser/jobs/inline_styles/plan.hpp"
#include "optimiser/utils/style_elements.hpp"

namespace zuph::optimiser {
namespace {

using ast::AttrId;
using ast::Element;
using inlining::Candidate;
using inlining::Target;

struct StyleFinder : ast::Visitor {
  std::vector<Element> styles;

  void element(Element element, ast::Context& context) {
    context.flags.skip_children = context.flags.in_foreign_object;
    // An element for which `rules_of` gives nothing is left out, so `run` can dereference the
    // rules of those collected.
    if (ast::holds_sheet(element) && rules_of(element)) styles.push_back(element);
  }
};

/// Whether we can tell which rules apply to which elements, now and after `style` has changed.
bool is_cascade_known(ast::Context& context) {
  // A selector such as `[style]` could begin or cease to match once the attribute is written, and
  // an animated class could bring in rules that the written class does not show.
  return !context.sheets().has_css_out_of_sight() &&
         !context.sheets().mentions_attribute("style") &&
         !context.animations().animates(AttrId::Class);
}

/// An element that has been given declarations, with the names by which their selectors found it.
struct Styled {
  Element element;
  /// Sorted.
  std::vector<std::string_view> classes;
  bool by_id = false;
};

void append(const css::DeclarationBlock& from, css::DeclarationBlock& to) {
  to.normal.insert(to.normal.end(), from.normal.begin(), from.normal.end());
  to.important.insert(to.important.end(), from.important.begin(), from.important.end());
}

Styled apply(const Target& target) {
  Styled styled{target.element, {}};
  css::DeclarationBlock block;
  for (const Candidate* candidate : target.candidates) {
    append(candidate->rule->declarations, block);
    for (const css::Component& part : candidate->selector->components) {
      const auto* name = std::get_if<css::ClassSelector>(&part);
      if (name) styled.classes.push_back(name->name);
      styled.by_id |= std::holds_alternative<css::IdSelector>(part);
    }
  }
  std::ranges::sort(styled.classes);
  // The element's own style goes last because it outranks rules of the same importance: `fill:red`
  // from a rule and `fill:blue` from `style` line up in that order, and blue wins.
  if (const auto old = target.element.remove_attribute(AttrId::Style)) {
    append(*old->get<css::DeclarationBlock>(), block);
  }
  css::minify(block);
  if (!block.empty()) {
    target.element.append_attribute(
        ast::Attr(AttrId::Style, parse::Box<css::DeclarationBlock>(std::move(block))));
  }
  return styled;
}

void remove_inlined_selectors(std::span<Candidate> candidates) {
  // Emptied first and erased after, since erasing moves the selectors that candidates point at.
  std::vector<css::StyleRule*> rules;
  for (const Candidate& candidate : candidates) {
    if (!candidate.is_inlined) continue;
    candidate.selector->components.clear();
    // Comparing with the last rule catches neighbours only. A rule listed twice does no harm, as
    // the second pass finds nothing left to erase.
    if (rules.empty() || rules.back() != candidate.rule) rules.push_back(candidate.rule);
  }
  for (css::StyleRule* rule : rules) {
    std::erase_if(rule->selectors, [](const css::Selector& one) { return one.components.empty(); });
  }
}

/// An attribute stays as the fallback of a declaration that some renderer would ignore.
void remove_overridden_attributes(Element element, const ast::Sheets& sheets) {
  const auto* block = element.get<css::DeclarationBlock>(AttrId::Style);
  if (!block) return;
  std::bitset<css::kTypedPropertyCount + 1> overridden;
  for (const auto* list : {&block->normal, &block->important}) {
    for (const css::Declaration& declaration : *list) {
      if (!declaration.tokens() && css::is_understood_everywhere(declaration.value)) {
        overridden.set(static_cast<std::size_t>(declaration.id));
      }
    }
  }
  // With `fill:red` in `style`, the attribute `fill="blue"` can go, unless a sheet mentions
  // `fill`, as in a selector `[fill]` that would stop matching.
  element.remove_attributes_if([&](const ast::Attr& attr) {
    return overridden[static_cast<std::size_t>(collections::to_property_id(attr.id()))] &&
           !sheets.mentions_attribute(attr.name.local_name());
  });
}

void remove_spent_names(const Styled& styled, ast::Context& context) {
  const Element element = styled.element;
  const ast::Sheets& sheets = context.sheets();
  auto* classes = element.get<collections::TextList>(AttrId::Class);
  if (classes && !styled.classes.empty()) {
    // The search relies on the sorting in `apply`. With `.a` inlined and gone from the sheets,
    // `class="a b"` becomes `class="b"`; a name that no inlined selector used stays.
    std::erase_if(*classes, [&](std::string_view name) {
      return std::ranges::binary_search(styled.classes, name) && !sheets.mentions_class(name);
    });
    if (classes->empty()) element.remove_attribute(AttrId::Class);
  }
  const auto id = element.text_of(AttrId::Id);
  const ast::References& references = context.references();
  // Even when no sheet mentions the id any more, a reference or a pin keeps it.
  if (styled.by_id && id && !sheets.mentions_id(*id) && !references.is_referenced(*id) &&
      !references.is_pinned(*id)) {
    element.remove_attribute(AttrId::Id);
  }
}

std::vector<Styled> inline_rules(std::span<const Element> styles, const InlineStyles& options,
                                 ast::Context& context) {
  std::vector<Candidate> candidates;
  for (const Element style : styles) {
    inlining::collect_candidates(style, options, context.arena(), candidates);
  }
  // Returning here leaves the selectors in place, but `run` still minifies the sheets.
  if (candidates.empty() || !is_cascade_known(context)) return {};

  std::vector<Styled> styled;
  for (const Target& target : inlining::plan(candidates, options, context)) {
    styled.push_back(apply(target));
  }
  // Waits until the last target is done, since `apply` reads rules and selectors through the
  // candidates. Their selector pointers must not be used afterwards.
  remove_inlined_selectors(candidates);
  return styled;
}

}  // namespace

JobResult run(const InlineStyles& options, ast::Context& context) {
  StyleFinder finder;
  JobResult result = ast::visit<JobResult>(finder, context);
  std::vector<Element>& styles = finder.styles;
  if (styles.empty()) return result;

  const std::vector<Styled> styled = inline_rules(styles, options, context);
  for (const Element style : styles) css::minify_stylesheet(*rules_of(style));
  // Keeps the elements whose sheets are now empty, which are the ones to remove.
  std::erase_if(styles, [](Element style) { return !rules_of(style)->empty(); });
  remove_spent_styles(styles, context);

  // From here on, the facts tell of the selectors that have stayed.
  for (const Styled& one : styled) {
    remove_overridden_attributes(one.element, context.sheets());
    // Scripts might look elements up by class or id, so the names stay where there are any
    // scripts.
    if (!context.uses_scripts()) remove_spent_names(one, context);
  }
  return result;
}

}  // namespace zuph::optimiser
