#pragma once

#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Removes `<metadata>`, which nothing renders.
struct RemoveMetadata : Toggle {
  static constexpr std::string_view kName = "RemoveMetadata";
};

JobResult run(const RemoveMetadata&, ast::Context& context);

}  // namespace zuph::optimiser
