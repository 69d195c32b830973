#pragma once

#include <span>
#include <vector>

#include "ast/context.hpp"
#include "optimiser/jobs/inline_styles/candidates.hpp"

namespace zuph::optimiser::inlining {

/// An element with the candidates that are inlined into it, weakest first.
struct Target {
  ast::Element element;
  std::vector<Candidate*> candidates;
};

/// Matches the candidates, and leaves `is_inlined` set on those that can move without changing
/// what the cascade gives any element. Edits nothing.
std::vector<Target> plan(std::span<Candidate> candidates, const InlineStyles& options,
                         ast::Context& context);

}  // namespace zuph::optimiser::inlining
