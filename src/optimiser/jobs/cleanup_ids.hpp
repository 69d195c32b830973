#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Removes the ids that nothing references and shortens the others.
/// An id that more than one element holds stays, as do the links to it: renderers differ on
/// which holder a link finds.
struct CleanupIds {
  static constexpr std::string_view kName = "CleanupIds";

  /// Remove unreferenced ids.
  bool remove = true;
  /// Give referenced ids the shortest free names.
  bool minify = true;
  /// Ids to leave as they are.
  std::optional<std::vector<std::string>> preserve;
  /// Leave the ids that begin with one of these.
  std::optional<std::vector<std::string>> preserve_prefixes;
  /// Work even on a document with scripts, style sheets or nothing but `<defs>`.
  bool force = false;

  static void describe(auto& record, auto&& member) {
    member("remove", record.remove);
    member("minify", record.minify);
    member("preserve", record.preserve);
    member("preservePrefixes", record.preserve_prefixes);
    member("force", record.force);
  }
};

JobResult run(const CleanupIds& options, ast::Context& context);

}  // namespace zuph::optimiser
