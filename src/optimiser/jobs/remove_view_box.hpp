#pragma once

#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Removes a `viewBox` that only repeats the `width` and `height` of its element.
struct RemoveViewBox : Toggle {
  static constexpr std::string_view kName = "RemoveViewBox";
};

JobResult run(const RemoveViewBox&, ast::Context& context);

}  // namespace zuph::optimiser
