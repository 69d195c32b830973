#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "optimiser/jobs.hpp"
#include "target.hpp"

namespace zuph::fuzz {

/// How closely an output must come back when it is read and written again with no job.
enum class Rereading : std::uint8_t {
  /// As it was. A job that adds a declaration puts it first, where a reader puts it.
  Exact,
  /// As it came back the first time. Some jobs write a spelling that a reader stores otherwise,
  /// as transformed path data spells out every command letter, so here only what the text says
  /// must survive.
  Settled,
};

/// Runs `jobs` over `source`, which may be refused. An output must parse again, and come back
/// from reading and writing as `rereading` says.
inline void check_optimise(std::string_view source, const optimiser::Jobs& jobs,
                           Rereading rereading = Rereading::Exact) {
  const auto output = optimise(std::string(source), jobs);
  if (!output) {
    return require(output.error().stage != optimiser::OptimiseError::Stage::Write,
                   "the tree can be written", output.error().message);
  }
  const auto again = optimise(*output, optimiser::Jobs());
  if (!again) return require(false, "the output parses", again.error().message + '\n' + *output);
  if (rereading == Rereading::Exact) {
    return require(*again == *output, "the output is written again as it was",
                   *output + '\n' + *again);
  }
  const auto settled = optimise(*again, optimiser::Jobs());
  require(settled && *settled == *again, "the output settles after one reading",
          *output + '\n' + *again + '\n' + (settled ? *settled : settled.error().message));
}

}  // namespace zuph::fuzz
