#pragma once

#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Tidies the white space of attribute values that are held as text.
struct CleanupAttrs {
  static constexpr std::string_view kName = "CleanupAttrs";

  /// Replace line breaks.
  bool newlines = true;
  /// Remove leading and trailing white space.
  bool trim = true;
  /// Make each run of white space one space.
  bool spaces = true;

  static void describe(auto& record, auto&& member) {
    member("newlines", record.newlines);
    member("trim", record.trim);
    member("spaces", record.spaces);
  }
};

JobResult run(const CleanupAttrs& options, ast::Context& context);

}  // namespace zuph::optimiser
