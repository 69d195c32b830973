#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Removes the attributes that match patterns.
struct RemoveAttrs {
  static constexpr std::string_view kName = "RemoveAttrs";

  /// Patterns of the form `attribute` or `element:attribute:value`; each part is `*` or a regular
  /// expression in RE2 syntax for the whole text.
  std::vector<std::string> attrs;
  /// What separates the parts of a pattern.
  std::string elem_separator = ":";
  /// Keep a `fill` or `stroke` of `currentColor`.
  bool preserve_current_color = false;

  static void describe(auto& record, auto&& member) {
    member("attrs", record.attrs);
    member("elemSeparator", record.elem_separator);
    member("preserveCurrentColor", record.preserve_current_color);
  }
};

JobResult run(const RemoveAttrs& options, ast::Context& context);

}  // namespace zuph::optimiser
