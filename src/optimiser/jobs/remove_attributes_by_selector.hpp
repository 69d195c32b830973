#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// The attributes to remove from the elements that one selector matches.
struct Selector {
  static constexpr std::string_view kName = "Selector";

  /// A CSS selector list.
  std::string selector;
  /// Attribute names, prefixed ones as `prefix:name`.
  std::vector<std::string> attributes;

  static void describe(auto& record, auto&& member) {
    member("selector", record.selector);
    member("attributes", record.attributes);
  }
};

/// Removes named attributes from the elements that CSS selectors match.
struct RemoveAttributesBySelector {
  static constexpr std::string_view kName = "RemoveAttributesBySelector";

  /// The entries, applied in order.
  std::vector<Selector> field0;

  static void describe(auto& record, auto&& member) { member("field0", record.field0); }
};

JobResult run(const RemoveAttributesBySelector& options, ast::Context& context);

}  // namespace zuph::optimiser
