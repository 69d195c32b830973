#pragma once

#include <span>

#include "ast/context.hpp"
#include "css/rule.hpp"

namespace zuph::optimiser {

/// The parsed rules of a `<style>`; null when it has none, or its text did not parse.
css::RuleList* rules_of(ast::Element style);

/// Whether a `<style>` has a `title`, which makes it one of several that the user chooses from.
bool is_alternative(ast::Element style);

/// Removes `<style>` elements that have no rules left, and has the facts gathered anew. Where a
/// selector counts siblings they are only emptied, so that the others keep their places, and one
/// that `:empty` may test keeps a space (`stand_in_for_content`).
void remove_spent_styles(std::span<const ast::Element> styles, ast::Context& context);

}  // namespace zuph::optimiser
