/*
 * Hands the whole tree and the options to the shared rounding, with lists switched on.
 */
#include "optimiser/jobs/cleanup_list_of_values.hpp"

#include "ast/context.hpp"
#include "optimiser/utils/attribute_rounding.hpp"

namespace zuph::optimiser {

JobResult run(const CleanupListOfValues& options, ast::Context& context) {
  return round_attributes(context.root(), options, ListMode::On);
}

}  // namespace zuph::optimiser
