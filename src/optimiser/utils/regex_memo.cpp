/*
 * Compiles patterns with RE2 and keeps the results in one memo that all threads share. `get` looks
 * a pattern up under a shared lock, compiles it with no lock held, and stores it under an
 * exclusive one. Failures are not stored, so a bad pattern is compiled again on each call.
 */
#include "optimiser/utils/regex_memo.hpp"

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>

#include <fmt/format.h>
#include <re2/re2.h>

namespace zuph::optimiser {
namespace {

class Memo {
 public:
  std::optional<Regex> lookup(std::string_view pattern) const {
    const std::shared_lock lock(mutex_);
    const auto found = entries_.find(pattern);
    if (found == entries_.end()) return std::nullopt;
    return found->second;
  }

  void store(std::string_view pattern, const Regex& regex) {
    const std::lock_guard lock(mutex_);
    // Lookups hand out copies, so emptying the map takes nothing away from a caller.
    if (entries_.size() >= kCapacity) entries_.clear();
    // Two threads may miss the same pattern and both compile it; `emplace` then keeps the first
    // entry.
    entries_.emplace(pattern, regex);
  }

 private:
  // A server that builds a pattern for each request would otherwise grow without end.
  static constexpr std::size_t kCapacity = 256;

  mutable std::shared_mutex mutex_;
  // The transparent `std::less<>` lets `find` take a `string_view` without building a string.
  std::map<std::string, Regex, std::less<>> entries_;
};

tl::expected<Regex, JobsError> compile(std::string_view pattern) {
  auto compiled = std::make_shared<const RE2>(pattern, RE2::Quiet);
  if (compiled->ok()) return Regex(std::move(compiled));
  std::string message = compiled->error_code() == RE2::ErrorPatternTooLarge
                            ? fmt::format("Compiled regex exceeds size limit of {} bytes.",
                                          compiled->options().max_mem())
                            : compiled->error();
  return tl::unexpected(JobsError{JobsError::Kind::Regex, std::move(message)});
}

}  // namespace

// The match is not anchored: `b+` is found in `abbc`.
bool Regex::search(std::string_view text) const { return RE2::PartialMatch(text, *compiled_); }

tl::expected<Regex, JobsError> regex_memo::get(std::string_view pattern) {
  // Never destroyed: worker threads may still be running when the process exits.
  static Memo& memo = *new Memo;
  if (auto known = memo.lookup(pattern)) return *std::move(known);
  auto regex = compile(pattern);
  if (regex) memo.store(pattern, *regex);
  return regex;
}

}  // namespace zuph::optimiser
