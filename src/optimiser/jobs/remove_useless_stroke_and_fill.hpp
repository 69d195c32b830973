#pragma once

#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Removes the paint attributes of shapes whose stroke or fill cannot show.
struct RemoveUselessStrokeAndFill {
  static constexpr std::string_view kName = "RemoveUselessStrokeAndFill";

  /// Remove stroke attributes where no stroke shows.
  bool stroke = true;
  /// Remove fill attributes where no fill shows.
  bool fill = true;
  /// Remove shapes that are left with nothing to paint.
  bool remove_none = false;

  static void describe(auto& record, auto&& member) {
    member("stroke", record.stroke);
    member("fill", record.fill);
    member("removeNone", record.remove_none);
  }
};

JobResult run(const RemoveUselessStrokeAndFill& options, ast::Context& context);

}  // namespace zuph::optimiser
