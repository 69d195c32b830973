#pragma once

#include <string>
#include <string_view>

#include "optimiser/jobs.hpp"
#include "target.hpp"

namespace zuph::fuzz {

/// Runs `jobs` over `source`, which may be refused. An output must parse again, and come back from
/// reading and writing with no job as it was.
inline void check_optimise(std::string_view source, const optimiser::Jobs& jobs) {
  const auto output = optimise(std::string(source), jobs);
  if (!output) {
    return require(output.error().stage != optimiser::OptimiseError::Stage::Write,
                   "the tree can be written", output.error().message);
  }
  const auto again = optimise(*output, optimiser::Jobs());
  if (!again) return require(false, "the output parses", again.error().message + '\n' + *output);
  require(*again == *output, "the output is written again as it was", *output + '\n' + *again);
}

}  // namespace zuph::fuzz
