#pragma once

#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Joins neighbouring paths that look the same into one.
struct MergePaths {
  static constexpr std::string_view kName = "MergePaths";

  /// Join them even where they overlap, which may change the picture.
  bool force = false;

  static void describe(auto& record, auto&& member) { member("force", record.force); }
};

JobResult run(const MergePaths& options, ast::Context& context);

}  // namespace zuph::optimiser
