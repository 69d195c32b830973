#pragma once

#include <string_view>

#include "optimiser/job.hpp"
#include "optimiser/utils/rounding_options.hpp"

namespace zuph::optimiser {

/// Rounds the attributes that hold a single number.
struct CleanupNumericValues : RoundingOptions {
  static constexpr std::string_view kName = "CleanupNumericValues";
};

JobResult run(const CleanupNumericValues& options, ast::Context& context);

}  // namespace zuph::optimiser
