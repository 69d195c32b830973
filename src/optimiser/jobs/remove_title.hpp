/*
 * Declares the toggle whose type picks the overload of run that removes titles.
 */
#pragma once

#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Removes `<title>`.
struct RemoveTitle : Toggle {
  static constexpr std::string_view kName = "RemoveTitle";
};

JobResult run(const RemoveTitle&, ast::Context& context);

}  // namespace zuph::optimiser
