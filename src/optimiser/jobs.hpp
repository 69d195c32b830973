#pragma once

#include <array>
#include <optional>
#include <string>
#include <tuple>

#include "optimiser/driver.hpp"
#include "optimiser/job_list.hpp"

namespace zuph::optimiser {

/// The presets.
enum class Extends {
  None,     ///< No job.
  Default,  ///< The jobs that keep the picture and the meaning of a document.
  Safe,     ///< `Default` and a `Precheck`.
  Napi,     ///< Acts as `None`.
};

constexpr Enumeration<4> describe(Extends) {
  return {"Extends", {"None", "Default", "Safe", "Napi"}};
}

/// A configuration: for each job its option record, or nothing when the job is off.
class Jobs {
 public:
  static const Jobs& from_extends(Extends preset);

  /// The place of one job's record.
  template <class Record>
  std::optional<Record>& slot() {
    return std::get<std::optional<Record>>(slots_);
  }

  /// Calls `member(key, slot)` for each job in run order, as an option record does for its members.
  static void describe(auto& jobs, auto&& member) {
    std::apply([&](auto&... slots) { (member(key_of(slots), slots), ...); }, jobs.slots_);
  }

  /// Takes over the record of every job that `overrides` sets.
  void extend(const Jobs& overrides);

  /// Runs the configured jobs once each, until one fails.
  JobResult run(ast::Context& context) const;

 private:
  template <class... Records>
  static std::tuple<std::optional<Records>...> slots_for(RecordList<Records...>);

  template <class Record>
  static const char* key_of(const std::optional<Record>&) {
    static constexpr auto kKey = [] {
      std::array<char, Record::kName.size() + 1> key{};
      Record::kName.copy(key.data(), Record::kName.size());
      key[0] += 'a' - 'A';
      return key;
    }();
    return kKey.data();
  }

  decltype(slots_for(JobList{})) slots_;
};

/// Parses `source`, runs `jobs` over it and writes it back.
OptimiseResult optimise(std::string source, const Jobs& jobs);

}  // namespace zuph::optimiser
