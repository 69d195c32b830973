#pragma once

#include "optimiser/jobs_error.hpp"
#include "optimiser/utils/rounding_options.hpp"

namespace zuph::ast {
class Node;
}

namespace zuph::optimiser {

/// Whether lists, dash arrays and the rectangle of `enable-background` are rounded too.
enum class ListMode : bool { Off, On };

/// Rounds the numbers of the typed attributes under `root`, save those whose rounding would show
/// far more than the precision suggests. Refuses a precision above 5.
JobResult round_attributes(const ast::Node& root, const RoundingOptions& options, ListMode mode);

}  // namespace zuph::optimiser
