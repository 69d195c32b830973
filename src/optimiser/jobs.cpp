/*
 * Builds the preset configurations, merges one configuration into another and runs the jobs that
 * are on. All of it walks the slots through `Jobs::describe`, so presets, merging and running
 * share the order of `JobList`.
 */
#include "optimiser/jobs.hpp"

#include <array>
#include <type_traits>
#include <utility>

namespace zuph::optimiser {
namespace {

Jobs default_preset() {
  Jobs jobs;
  bool within = false;
  Jobs::describe(jobs, [&]<class Record>(const char*, std::optional<Record>& slot) {
    // The flag is raised before the slot is filled and lowered after, so both end records belong
    // to the preset.
    if (std::is_same_v<Record, RemoveDoctype>) within = true;
    if (within) slot.emplace();
    if (std::is_same_v<Record, RemoveDesc>) within = false;
  });
  return jobs;
}

Jobs safe_preset() {
  Jobs jobs = default_preset();
  jobs.slot<Precheck>().emplace();
  return jobs;
}

// A record derived from `Toggle` can be present and still off, when its `field0` is false; for
// other jobs presence is enough.
template <class Record>
bool is_on(const std::optional<Record>& slot) {
  if constexpr (std::is_base_of_v<Toggle, Record>) return slot && slot->field0;
  return slot.has_value();
}

}  // namespace

const Jobs& Jobs::from_extends(Extends preset) {
  // In the order of `Extends`. Never destroyed: workers may still be running at exit.
  static const auto& presets = *new std::array{Jobs(), default_preset(), safe_preset(), Jobs()};
  return presets[static_cast<std::size_t>(preset)];
}

void Jobs::extend(const Jobs& overrides) {
  describe(overrides, [&]<class Record>(const char*, const std::optional<Record>& record) {
    // The record is replaced as a whole, not merged member by member; slots that `overrides`
    // leaves unset keep theirs.
    if (record) slot<Record>() = record;
  });
}

JobResult Jobs::run(ast::Context& context) const {
  JobResult result;
  describe(*this, [&](const char*, const auto& record) {
    // `describe` cannot be left early, so after a failure the remaining jobs are visited but
    // skipped, and the first error is kept.
    if (!result || !is_on(record)) return;
    result =
        run_job([&](ast::Context& shared) { return optimiser::run(*record, shared); }, context);
  });
  return result;
}

OptimiseResult optimise(std::string source, const Jobs& jobs) {
  return rewrite(std::move(source), [&](ast::Context& context) { return jobs.run(context); });
}

}  // namespace zuph::optimiser
