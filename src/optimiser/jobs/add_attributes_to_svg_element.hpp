#pragma once

#include <map>
#include <string>
#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Gives the root `<svg>` the attributes that it does not have yet.
struct AddAttributesToSVGElement {
  static constexpr std::string_view kName = "AddAttributesToSVGElement";

  /// Values by attribute name, added in byte order of the names.
  std::map<std::string, std::string> attributes;

  static void describe(auto& record, auto&& member) { member("attributes", record.attributes); }
};

JobResult run(const AddAttributesToSVGElement& options, ast::Context& context);

}  // namespace zuph::optimiser
