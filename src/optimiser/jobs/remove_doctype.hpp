#pragma once

#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Changes nothing: the parser already refuses a document with a DOCTYPE.
struct RemoveDoctype : Toggle {
  static constexpr std::string_view kName = "RemoveDoctype";
};

JobResult run(const RemoveDoctype&, ast::Context& context);

}  // namespace zuph::optimiser
