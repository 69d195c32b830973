#pragma once

#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Removes `<script>`, event attributes and script links.
struct RemoveScripts : Toggle {
  static constexpr std::string_view kName = "RemoveScripts";
};

JobResult run(const RemoveScripts&, ast::Context& context);

}  // namespace zuph::optimiser
