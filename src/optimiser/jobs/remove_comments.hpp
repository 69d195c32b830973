#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// A kind of comment to keep.
struct PreservePattern {
  static constexpr std::string_view kName = "PreservePattern";

  /// A regular expression in RE2 syntax, searched for anywhere in the comment.
  std::string regex;

  static void describe(auto& record, auto&& member) { member("regex", record.regex); }
};

/// Removes comments.
struct RemoveComments {
  static constexpr std::string_view kName = "RemoveComments";

  /// The comments to keep. Unset: those that begin with `!`.
  std::optional<std::vector<PreservePattern>> preserve_patterns;

  static void describe(auto& record, auto&& member) {
    member("preservePatterns", record.preserve_patterns);
  }
};

JobResult run(const RemoveComments& options, ast::Context& context);

}  // namespace zuph::optimiser
