#include "optimiser/driver.hpp"

#include <gtest/gtest.h>

#include "optimiser/job_testing.hpp"

namespace zuph::optimiser {
namespace {

std::string outcome_of_failing_with(const JobsError& error) {
  return outcome_of([&](ast::Context&) -> JobResult { return tl::unexpected(error); }, "<svg/>");
}

TEST(Driver, OnlyAnUnmatchableSelectorLetsTheRunGoOn) {
  EXPECT_EQ(outcome_of_failing_with(JobsError::selector()), "<svg/>");
  EXPECT_EQ(outcome_of_failing_with(JobsError::float_precision(6)),
            "The float-precision `6` is larger than the maximum of 5");
  EXPECT_EQ(outcome_of_failing_with(JobsError::invalid_selector("why")),
            "Invalid selector in configuration: why");
}

}  // namespace
}  // namespace zuph::optimiser
