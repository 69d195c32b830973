#pragma once

#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Removes paths that lie wholly outside the canvas.
struct RemoveOffCanvasPaths : Toggle {
  static constexpr std::string_view kName = "RemoveOffCanvasPaths";
};

JobResult run(const RemoveOffCanvasPaths&, ast::Context& context);

}  // namespace zuph::optimiser
