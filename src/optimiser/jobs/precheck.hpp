#pragma once

#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Fails the run on scripts, animation, conditional processing and external references.
struct Precheck {
  static constexpr std::string_view kName = "Precheck";

  /// Accepted and carried; has no effect.
  bool fail_fast = true;
  /// Make the checks; without it the job does nothing.
  bool preclean_checks = false;

  static void describe(auto& record, auto&& member) {
    member("failFast", record.fail_fast);
    member("precleanChecks", record.preclean_checks);
  }
};

JobResult run(const Precheck& options, ast::Context& context);

}  // namespace zuph::optimiser
