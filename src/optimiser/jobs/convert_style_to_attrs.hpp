#pragma once

#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Moves declarations of `style` attributes into presentation attributes.
struct ConvertStyleToAttrs {
  static constexpr std::string_view kName = "ConvertStyleToAttrs";

  /// Leave `!important` declarations in `style`.
  bool keep_important = false;

  static void describe(auto& record, auto&& member) {
    member("keepImportant", record.keep_important);
  }
};

JobResult run(const ConvertStyleToAttrs& options, ast::Context& context);

}  // namespace zuph::optimiser
