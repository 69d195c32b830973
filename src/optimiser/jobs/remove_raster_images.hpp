#pragma once

#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Removes `<image>` elements that show a raster image.
struct RemoveRasterImages : Toggle {
  static constexpr std::string_view kName = "RemoveRasterImages";
};

JobResult run(const RemoveRasterImages&, ast::Context& context);

}  // namespace zuph::optimiser
