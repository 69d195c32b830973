#pragma once

#include <string_view>

#include "optimiser/job.hpp"
#include "optimiser/utils/rounding_options.hpp"

namespace zuph::optimiser {

/// Rounds the numbers of attributes, those in lists included.
struct CleanupListOfValues : RoundingOptions {
  static constexpr std::string_view kName = "CleanupListOfValues";
};

JobResult run(const CleanupListOfValues& options, ast::Context& context);

}  // namespace zuph::optimiser
