#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "optimiser/driver.hpp"

/// Tables of cases for one job. Each text is a fragment, which is put inside an `<svg>` root that
/// declares the SVG namespace (and `xlink`, if the input uses it), unless it is a whole document:
/// one that, after any comments, begins with `<svg` or `<?`. An expected text is parsed and written
/// before it is compared, so it may be spelt in any way that reads the same. Every output must also
/// be written again as it was once it is read with no job.
namespace zuph::optimiser {

struct Rewrite {
  std::string_view input;
  std::string_view expected;
};

/// The document that `job` makes of `input`, which must read back as written, or the message of
/// its error.
std::string outcome_of(Edit job, std::string_view input);

void expect_rewrite(Edit job, const Rewrite& row);

template <class Record>
auto job_of(const Record& record) {
  return [&record](ast::Context& context) { return run(record, context); };
}

/// The exact output of the job, for what a table cannot say.
template <class Record>
std::string output_of(const Record& record, std::string_view input) {
  return outcome_of(job_of(record), input);
}

template <class Record>
void expect_rewrites(const Record& record, std::initializer_list<Rewrite> cases) {
  for (const Rewrite& row : cases) expect_rewrite(job_of(record), row);
}

template <class Record>
void expect_unchanged(const Record& record, std::initializer_list<std::string_view> inputs) {
  for (const std::string_view input : inputs) expect_rewrite(job_of(record), {input, input});
}

template <class Record>
void expect_error(const Record& record, std::string_view input, std::string_view message) {
  EXPECT_EQ(output_of(record, input), message) << input;
}

}  // namespace zuph::optimiser
