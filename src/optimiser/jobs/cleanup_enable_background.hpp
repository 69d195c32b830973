#pragma once

#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Removes or shortens the legacy `enable-background` property.
struct CleanupEnableBackground : Toggle {
  static constexpr std::string_view kName = "CleanupEnableBackground";
};

JobResult run(const CleanupEnableBackground&, ast::Context& context);

}  // namespace zuph::optimiser
