#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <tl/expected.hpp>

namespace zuph::optimiser {

/// Why a job stopped. What it had changed until then stays changed.
struct JobsError {
  enum class Kind { Selector, FloatPrecision, Precheck, InvalidSelector, InvalidName, Regex };

  Kind kind;
  std::string message;

  /// A selector of the document cannot be matched, so styles cannot be computed. This ends only the
  /// job: the run goes on and the caller never sees it.
  static JobsError selector();
  /// A configured precision is above the maximum of 5.
  static JobsError float_precision(std::uint8_t precision);
  /// A configured selector does not parse, for the parser's `reason`.
  static JobsError invalid_selector(std::string_view reason);
};

/// The outcome of a job, or of a whole run.
using JobResult = tl::expected<void, JobsError>;

}  // namespace zuph::optimiser
