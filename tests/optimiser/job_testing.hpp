#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "optimiser/driver.hpp"
#include "optimiser/jobs/sort_attrs.hpp"

/// Tables of cases for one job. Each text is a fragment, which is put inside an `<svg>` root that
/// declares the SVG namespace (and `xlink`, if the input uses it), unless it is a whole document:
/// one that, after any comments, begins with `<svg` or `<?`. An expected text is parsed and written
/// before it is compared, so it may be spelt in any way that reads the same, but for a job whose
/// order reading does not keep: its expected text is compared as written. Every output must also
/// be written again as it was once it is read with no job, or, for such a job, once the job runs
/// over it again.
namespace zuph::optimiser {

struct Rewrite {
  std::string_view input;
  std::string_view expected;
};

/// What an output must come back as itself from.
enum class FixedPoint {
  ReadBack,  ///< Reading and writing it with no job.
  /// Running the job over it again: `sortAttrs` may be asked to put a declaration behind another
  /// attribute, where reading puts it first. An expected text is then compared as written.
  JobAgain,
};

template <class Record>
FixedPoint fixed_point_of(const Record&) {
  return FixedPoint::ReadBack;
}
FixedPoint fixed_point_of(const SortAttrs& record);

/// The document that `job` makes of `input`, which must come back as itself, or the message of
/// its error.
std::string outcome_of(Edit job, std::string_view input,
                       FixedPoint fixed_point = FixedPoint::ReadBack);

void expect_rewrite(Edit job, const Rewrite& row, FixedPoint fixed_point = FixedPoint::ReadBack);

template <class Record>
auto job_of(const Record& record) {
  return [&record](ast::Context& context) { return run(record, context); };
}

/// The exact output of the job, for what a table cannot say.
template <class Record>
std::string output_of(const Record& record, std::string_view input) {
  return outcome_of(job_of(record), input, fixed_point_of(record));
}

template <class Record>
void expect_rewrites(const Record& record, std::initializer_list<Rewrite> cases) {
  for (const Rewrite& row : cases) expect_rewrite(job_of(record), row, fixed_point_of(record));
}

template <class Record>
void expect_unchanged(const Record& record, std::initializer_list<std::string_view> inputs) {
  for (const std::string_view input : inputs) {
    expect_rewrite(job_of(record), {input, input}, fixed_point_of(record));
  }
}

template <class Record>
void expect_error(const Record& record, std::string_view input, std::string_view message) {
  EXPECT_EQ(output_of(record, input), message) << input;
}

}  // namespace zuph::optimiser
