/*
 * Minifies a rule tree from the inside out. The content of each rule is done before the rule is
 * judged, so a group whose last rule vanishes goes as well.
 */
#include "css/minifier.hpp"

namespace zuph::css {
namespace {

void minify_content(Rule& rule) {
  if (auto* style = rule.as<StyleRule>()) {
    minify(style->declarations);
    minify_stylesheet(style->rules);
  } else if (auto* group = rule.as<GroupRule>()) {
    minify_stylesheet(group->rules);
  } else if (auto* animation = rule.as<KeyframesRule>()) {
    for (Keyframe& keyframe : animation->keyframes) minify(keyframe.declarations);
  }
}

bool has_no_effect(const Rule& rule) {
  if (const auto* style = rule.as<StyleRule>()) {
    // Without selectors a style rule goes even if it has declarations. Below, rules that are
    // neither style nor grouping rules stay, even when empty.
    return style->selectors.empty() || (style->declarations.empty() && style->rules.empty());
  }
  const auto* group = rule.as<GroupRule>();
  if (!group || !group->rules.empty()) return false;
  // Even an empty `@layer a{}` fixes the place of `a` among the layers.
  const auto* layer = std::get_if<LayerPrelude>(&group->prelude);
  return !layer || layer->segments.empty();
}

}  // namespace

void minify_stylesheet(RuleList& rules) {
  for (Rule& rule : rules) minify_content(rule);
  std::erase_if(rules, has_no_effect);
}

}  // namespace zuph::css
