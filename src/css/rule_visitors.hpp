#pragma once

#include <variant>

#include "css/rule.hpp"
#include "css/value_visitors.hpp"

// All of these reach any depth, in the order of the text. What the templates hand to `visit` is
// mutable when the list is.

namespace zuph::css {

/// Calls `visit` with each `Rule`, before the rules inside it.
template <class MaybeConstRuleList, class Visit>
void visit_rules(MaybeConstRuleList& rules, Visit&& visit) {
  for (auto& rule : rules) {
    visit(rule);
    if (auto* style = std::get_if<StyleRule>(&rule.value)) visit_rules(style->rules, visit);
    if (auto* group = std::get_if<GroupRule>(&rule.value)) visit_rules(group->rules, visit);
  }
}

/// Calls `visit` with each `Selector` of a style rule or of the limits of `@scope`.
/// `visit_components` goes on from there.
template <class MaybeConstRuleList, class Visit>
void visit_selectors(MaybeConstRuleList& rules, Visit&& visit) {
  visit_rules(rules, [&](auto& rule) {
    if (auto* style = std::get_if<StyleRule>(&rule.value)) {
      for (auto& selector : style->selectors) visit(selector);
    } else if (auto* group = std::get_if<GroupRule>(&rule.value)) {
      if (auto* scope = std::get_if<ScopePrelude>(&group->prelude)) {
        for (auto& selector : scope->start) visit(selector);
        for (auto& selector : scope->end) visit(selector);
      }
    }
  });
}

/// Calls `visit` with each `DeclarationBlock` that can apply to an element: those of style rules
/// and of keyframes.
template <class MaybeConstRuleList, class Visit>
void visit_declarations(MaybeConstRuleList& rules, Visit&& visit) {
  visit_rules(rules, [&](auto& rule) {
    if (auto* style = std::get_if<StyleRule>(&rule.value)) {
      visit(style->declarations);
    } else if (auto* animation = std::get_if<KeyframesRule>(&rule.value)) {
      for (auto& keyframe : animation->keyframes) visit(keyframe.declarations);
    }
  });
}

/// Shows `reader` every URL that may name an element: all but those of `@import` and `@namespace`.
void read_urls(const RuleList& rules, parse::Arena& arena, UrlReader reader);

/// Lets `visitor` rewrite the same URLs in place.
void visit_urls(RuleList& rules, parse::Arena& arena, UrlVisitor visitor);

}  // namespace zuph::css
