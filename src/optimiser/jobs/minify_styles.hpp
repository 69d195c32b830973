#pragma once

#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Whether rules that can match no element are dropped.
enum class RemoveUnused {
  False,  ///< Keep them.
  True,   ///< Drop them, unless the document has scripts.
  Force,  ///< Drop them, scripts or not.
  Napi,   ///< Acts as `False`.
};

constexpr Enumeration<4> describe(RemoveUnused) {
  return {"RemoveUnused", {"False", "True", "Force", "Napi"}};
}

/// Minifies style sheets and `style` attributes.
struct MinifyStyles {
  static constexpr std::string_view kName = "MinifyStyles";

  /// Whether rules that can match no element are dropped.
  RemoveUnused usage = RemoveUnused::True;

  static void describe(auto& record, auto&& member) { member("usage", record.usage); }
};

JobResult run(const MinifyStyles& options, ast::Context& context);

}  // namespace zuph::optimiser
