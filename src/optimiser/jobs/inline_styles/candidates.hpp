#pragma once

#include <optional>
#include <vector>

#include "ast/element.hpp"
#include "css/rule.hpp"
#include "optimiser/jobs/inline_styles.hpp"

namespace zuph::optimiser::inlining {

/// A selector that its form and its place in the sheet allow to be inlined.
struct Candidate {
  css::StyleRule* rule;
  css::Selector* selector;
  /// The selector without the pseudo-classes that count as satisfied, if it ends in any.
  std::optional<css::Selector> stripped;
  std::vector<ast::Element> matches;
  /// Cleared as soon as anything speaks against it.
  bool is_inlined = true;

  const css::Selector& to_match() const { return stripped ? *stripped : *selector; }
};

/// Appends the candidates of a `<style>` that has parsed rules, in the order of the text.
void collect_candidates(ast::Element style, const InlineStyles& options, parse::Arena& arena,
                        std::vector<Candidate>& candidates);

}  // namespace zuph::optimiser::inlining
