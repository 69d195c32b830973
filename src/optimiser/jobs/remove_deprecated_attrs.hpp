#pragma once

#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Removes attributes that SVG has deprecated.
struct RemoveDeprecatedAttrs {
  static constexpr std::string_view kName = "RemoveDeprecatedAttrs";

  /// Also remove those that some renderers still honour.
  bool remove_any = false;

  static void describe(auto& record, auto&& member) { member("removeAny", record.remove_any); }
};

JobResult run(const RemoveDeprecatedAttrs& options, ast::Context& context);

}  // namespace zuph::optimiser
