#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Removes elements by id or by class.
struct RemoveElementsByAttr {
  static constexpr std::string_view kName = "RemoveElementsByAttr";

  /// Remove the elements with one of these ids.
  std::vector<std::string> ids;
  /// Remove the elements with one of these classes, found as `.name` finds them.
  std::vector<std::string> classes;

  static void describe(auto& record, auto&& member) {
    member("id", record.ids);
    member("class", record.classes);
  }
};

JobResult run(const RemoveElementsByAttr& options, ast::Context& context);

}  // namespace zuph::optimiser
