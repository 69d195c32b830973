#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Removes the elements, attributes and namespaces that drawing editors leave behind.
struct RemoveEditorsNSData {
  static constexpr std::string_view kName = "RemoveEditorsNSData";

  /// Namespace URIs to remove besides the built-in ones.
  std::optional<std::set<std::string, std::less<>>> additional_namespaces;

  static void describe(auto& record, auto&& member) {
    member("additionalNamespaces", record.additional_namespaces);
  }
};

JobResult run(const RemoveEditorsNSData& options, ast::Context& context);

}  // namespace zuph::optimiser
