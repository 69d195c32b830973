/*
 * Checks how the driver runs a list of jobs: in order, up to the first error, with one kind of
 * error that only ends its own job. It also checks that the root element outlives whatever a job
 * removes. Jobs are switched on by filling their slot in `Jobs`, and outcomes are compared as
 * text, which is either the document or the error message.
 */
#include "optimiser/driver.hpp"

#include <gtest/gtest.h>

#include "ast/context.hpp"
#include "optimiser/job_testing.hpp"
#include "optimiser/jobs.hpp"

namespace zuph::optimiser {
namespace {

std::string outcome_of_failing_with(const JobsError& error) {
  // The job fails at once without touching the document, so the text shows only what the driver
  // makes of the error.
  return outcome_of([&](ast::Context&) -> JobResult { return tl::unexpected(error); }, "<svg/>");
}

TEST(Driver, OnlyAnUnmatchableSelectorLetsTheRunGoOn) {
  EXPECT_EQ(outcome_of_failing_with(JobsError::selector()), "<svg/>");
  EXPECT_EQ(outcome_of_failing_with(JobsError::float_precision(6)),
            "The float-precision `6` is larger than the maximum of 5");
  EXPECT_EQ(outcome_of_failing_with(JobsError::invalid_selector("why")),
            "Invalid selector in configuration: why");
}

TEST(Driver, RunsTheJobsInOrderUntilOneFails) {
  const auto result_of = [](const Jobs& jobs, std::string_view source) {
    const auto output = optimise(std::string(source), jobs);
    // Puts success and failure into one string, so a test can compare either.
    return output ? *output : output.error().message;
  };
  Jobs jobs;
  // With its checks on, `Precheck` rejects the script and ends the run before the title is
  // removed. With them off, the same jobs get as far as the title.
  jobs.slot<Precheck>() = Precheck{.preclean_checks = true};
  jobs.slot<RemoveTitle>().emplace();
  EXPECT_EQ(result_of(jobs, "<svg><script/><title/></svg>"), "scripting is not supported");
  jobs.slot<Precheck>()->preclean_checks = false;
  EXPECT_EQ(result_of(jobs, "<svg><script/><title/></svg>"), "<svg><script/></svg>");

  // The two slots filled above stay filled for this run.
  jobs.slot<CleanupNumericValues>().emplace().float_precision = 6;
  EXPECT_EQ(result_of(jobs, "<svg/>"), "The float-precision `6` is larger than the maximum of 5");

  // The selector stops the stroke job, and the sorting after it still runs.
  Jobs after_a_selector;
  after_a_selector.slot<RemoveUselessStrokeAndFill>().emplace();
  after_a_selector.slot<SortAttrs>().emplace();
  // `stroke="none"` is still there because the job gave up at `a:hover`, while `d` has moved to
  // the end, which shows that the sorting ran.
  EXPECT_EQ(result_of(after_a_selector,
                      R"(<svg><style>a:hover{b:c}</style><path d="" id="a" stroke="none"/></svg>)"),
            R"(<svg><style>a:hover{b:c}</style><path id="a" stroke="none" d=""/></svg>)");
}

TEST(Driver, KeepsTheRootWhateverAJobRemoves) {
  EXPECT_EQ(outcome_of(
                [](ast::Context& context) -> JobResult {
                  // The job asks for the removal of the root itself, and the root must still come
                  // out with its child and the comments around it.
                  context.document().root_element()->remove();
                  return {};
                },
                "<!--a--><svg><g/></svg><!--b-->"),
            "<!--a--><svg><g/></svg><!--b-->");
  // Its rule takes in the root, and the walk goes on below it.
  EXPECT_EQ(
      output_of(RemoveElementsByAttr{{}, {"x"}}, R"(<svg class="x"><g class="x"/><g/></svg>)"),
      R"(<svg class="x"><g/></svg>)");
}

}  // namespace
}  // namespace zuph::optimiser
