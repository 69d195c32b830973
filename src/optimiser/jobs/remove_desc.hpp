#pragma once

#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Removes `<desc>` where it is empty or an editor's boilerplate.
struct RemoveDesc {
  static constexpr std::string_view kName = "RemoveDesc";

  /// Also remove a `<desc>` that says something, where nothing else keeps it.
  bool remove_any = false;

  static void describe(auto& record, auto&& member) { member("removeAny", record.remove_any); }
};

JobResult run(const RemoveDesc& options, ast::Context& context);

}  // namespace zuph::optimiser
