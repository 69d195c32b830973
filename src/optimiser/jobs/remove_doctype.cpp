/*
 * Reports success at once and leaves the context alone.
 */
#include "optimiser/jobs/remove_doctype.hpp"

namespace zuph::optimiser {

JobResult run(const RemoveDoctype&, ast::Context& /*context*/) { return {}; }

}  // namespace zuph::optimiser
