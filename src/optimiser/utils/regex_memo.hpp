#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "optimiser/jobs_error.hpp"

namespace re2 {
class RE2;
}

namespace zuph::optimiser {

/// A compiled regular expression: cheap to copy, safe to share between threads, and linear in the
/// text whatever the pattern.
class Regex {
 public:
  explicit Regex(std::shared_ptr<const re2::RE2> compiled) : compiled_(std::move(compiled)) {}

  /// Whether the expression matches anywhere in `text`.
  bool search(std::string_view text) const;

 private:
  std::shared_ptr<const re2::RE2> compiled_;
};

namespace regex_memo {

/// The expression for `pattern`, in RE2 syntax. Patterns are remembered across runs and threads, so
/// that a pipeline over thousands of files compiles each once.
tl::expected<Regex, JobsError> get(std::string_view pattern);

}  // namespace regex_memo
}  // namespace zuph::optimiser
