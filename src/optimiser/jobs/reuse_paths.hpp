#pragma once

#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Defines repeated paths once and draws them with `<use>`.
struct ReusePaths : Toggle {
  static constexpr std::string_view kName = "ReusePaths";
};

JobResult run(const ReusePaths&, ast::Context& context);

}  // namespace zuph::optimiser
