// Documents on which the fuzzers saw the jobs crash, hang or write something ill-formed.

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "optimiser/jobs.hpp"

namespace zuph::optimiser {
namespace {

// The first root carries the class that the test below removes, and in the third document the two
// equal paths could be shared under a new id, which `.z[id]` refers to.
constexpr std::string_view kDocuments[] = {
    R"(<svg xmlns="http://www.w3.org/2000/svg" class="z"/>)",
    R"(<metadata xmlns="http://www.w3.org/2000/svg"/><!--!a-->)",
    R"(<svg xmlns="http://www.w3.org/2000/svg"><style>.z[id]{top:0}</style>)"
    R"(<path d="M0 0h9v9z" fill="red"/><path d="M0 0h9v9z" fill="red"/></svg>)",
};

TEST(Regression, TheOutputParsesAgain) {
  Jobs all;
  Jobs::describe(all, [](const char*, auto& slot) { slot.emplace(); });
  // The slot has to be filled first, which `describe` did above.
  all.slot<RemoveElementsByAttr>()->classes = {"z"};

  for (const Jobs& jobs : {Jobs::from_extends(Extends::Default), all}) {
    for (const std::string_view source : kDocuments) {
      const auto output = optimise(std::string(source), jobs);
      ASSERT_TRUE(output.has_value()) << source << '\n' << output.error().message;
      // Runs the output through an empty set of jobs, so this step checks that it parses.
      EXPECT_TRUE(optimise(*output, Jobs()).has_value()) << source << '\n' << *output;
    }
  }
}

}  // namespace
}  // namespace zuph::optimiser
