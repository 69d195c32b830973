#pragma once

#include <optional>
#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// How colours are converted.
enum class Method {
  Lightning,     ///< Leave them as they are.
  CurrentColor,  ///< Make every colour outside a mask `currentColor`.
  Napi,          ///< Acts as no method.
};

constexpr Enumeration<3> describe(Method) {
  return {"Method", {"Lightning", "CurrentColor", "Napi"}};
}

/// Rewrites colours.
struct ConvertColors {
  static constexpr std::string_view kName = "ConvertColors";

  /// The conversion. Unset: none.
  std::optional<Method> method;

  static void describe(auto& record, auto&& member) { member("method", record.method); }
};

JobResult run(const ConvertColors& options, ast::Context& context);

}  // namespace zuph::optimiser
