#pragma once

#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Replaces XLink attributes by their SVG 2 equivalents.
struct RemoveXlink {
  static constexpr std::string_view kName = "RemoveXlink";

  /// Also convert `xlink:href` on `<tref>` and `<glyphRef>`.
  bool include_legacy = false;

  static void describe(auto& record, auto&& member) {
    member("includeLegacy", record.include_legacy);
  }
};

JobResult run(const RemoveXlink& options, ast::Context& context);

}  // namespace zuph::optimiser
