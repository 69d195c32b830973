#pragma once

#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Removes the XML declaration.
struct RemoveXMLProcInst : Toggle {
  static constexpr std::string_view kName = "RemoveXMLProcInst";
};

JobResult run(const RemoveXMLProcInst&, ast::Context& context);

}  // namespace zuph::optimiser
