#pragma once

#include "css/rule.hpp"

namespace zuph::css {

/// Drops what has no effect: overridden declarations, style rules without selectors or content,
/// and grouping rules left empty. Rules are never merged or reordered.
void minify_stylesheet(RuleList& rules);

}  // namespace zuph::css
