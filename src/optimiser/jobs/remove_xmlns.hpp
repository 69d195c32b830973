#pragma once

#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Removes `xmlns` from `<svg>`, for drawings that are inlined in HTML.
struct RemoveXMLNS : Toggle {
  static constexpr std::string_view kName = "RemoveXMLNS";
};

JobResult run(const RemoveXMLNS&, ast::Context& context);

}  // namespace zuph::optimiser
