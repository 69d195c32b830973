/*
 * Hands the whole tree to the rounding shared with `CleanupListOfValues`, but with lists switched
 * off.
 */
#include "optimiser/jobs/cleanup_numeric_values.hpp"

#include "ast/context.hpp"
#include "optimiser/utils/attribute_rounding.hpp"

namespace zuph::optimiser {

JobResult run(const CleanupNumericValues& options, ast::Context& context) {
  return round_attributes(context.root(), options, ListMode::Off);
}

}  // namespace zuph::optimiser
