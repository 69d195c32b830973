#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Moves style rules into the `style` attributes of the elements that they match.
struct InlineStyles {
  static constexpr std::string_view kName = "InlineStyles";

  /// Inline only the selectors that match one element.
  bool only_matched_once = true;
  /// Accepted and carried; has no effect: inlined selectors always leave the sheet.
  bool remove_matched_selectors = true;
  /// The preludes of the at-rules whose rules may be inlined.
  std::vector<std::string> use_mqs = {"", "screen"};
  /// The pseudo-classes that count as satisfied.
  std::vector<std::string> use_pseudos = {""};

  static void describe(auto& record, auto&& member) {
    member("onlyMatchedOnce", record.only_matched_once);
    member("removeMatchedSelectors", record.remove_matched_selectors);
    member("useMqs", record.use_mqs);
    member("usePseudos", record.use_pseudos);
  }
};

JobResult run(const InlineStyles& options, ast::Context& context);

}  // namespace zuph::optimiser
