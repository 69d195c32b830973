/*
 * Carries the reading and rewriting of URLs from a list of rules down to the values in them.
 * `visit_rules` finds the rules at every depth, `visit_values` picks out what one rule holds
 * directly, and the overloads for those values do the rest.
 */
#include "css/rule_visitors.hpp"

namespace zuph::css {
namespace {

/// Calls `visit` with each `DeclarationBlock` and each `TokenList` that `rule` itself holds.
template <class MaybeConstRule, class Visit>
void visit_values(MaybeConstRule& rule, Visit visit) {
  if (auto* style = std::get_if<StyleRule>(&rule.value)) {
    visit(style->declarations);
  } else if (auto* animation = std::get_if<KeyframesRule>(&rule.value)) {
    for (auto& keyframe : animation->keyframes) visit(keyframe.declarations);
  } else if (auto* font = std::get_if<FontFaceRule>(&rule.value)) {
    visit(font->descriptors);
  } else if (auto* other = std::get_if<OtherAtRule>(&rule.value); other && other->block) {
    // Group rules match no branch, since `visit_rules` delivers their inner rules separately.
    visit(*other->block);
  }
}

}  // namespace

void read_urls(const RuleList& rules, parse::Arena& arena, UrlReader reader) {
  visit_rules(rules, [&](const Rule& rule) {
    visit_values(rule, [&](const auto& values) { read_urls(values, arena, reader); });
  });
}

void visit_urls(RuleList& rules, parse::Arena& arena, UrlVisitor visitor) {
  visit_rules(rules, [&](Rule& rule) {
    visit_values(rule, [&](auto& values) { visit_urls(values, arena, visitor); });
  });
}

}  // namespace zuph::css
