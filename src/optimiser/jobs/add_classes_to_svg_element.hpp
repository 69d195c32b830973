#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Gives the root `<svg>` classes.
struct AddClassesToSVGElement {
  static constexpr std::string_view kName = "AddClassesToSVGElement";

  /// Classes to add to those it has.
  std::optional<std::vector<std::string>> class_names;
  /// Without a list of names: space-separated classes that replace those it has.
  std::optional<std::string> class_name;

  static void describe(auto& record, auto&& member) {
    member("classNames", record.class_names);
    member("className", record.class_name);
  }
};

JobResult run(const AddClassesToSVGElement& options, ast::Context& context);

}  // namespace zuph::optimiser
