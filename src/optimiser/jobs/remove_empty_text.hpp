#pragma once

#include <optional>
#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Removes text elements without text. An unset option counts as true.
struct RemoveEmptyText {
  static constexpr std::string_view kName = "RemoveEmptyText";

  /// Remove empty `<text>`.
  std::optional<bool> text;
  /// Remove empty `<tspan>`.
  std::optional<bool> tspan;
  /// Remove `<tref>` without a reference.
  std::optional<bool> tref;

  static void describe(auto& record, auto&& member) {
    member("text", record.text);
    member("tspan", record.tspan);
    member("tref", record.tref);
  }
};

JobResult run(const RemoveEmptyText& options, ast::Context& context);

}  // namespace zuph::optimiser
