#pragma once

#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Groups the children of `<defs>` by kind, which compresses better.
struct SortDefsChildren : Toggle {
  static constexpr std::string_view kName = "SortDefsChildren";
};

JobResult run(const SortDefsChildren&, ast::Context& context);

}  // namespace zuph::optimiser
