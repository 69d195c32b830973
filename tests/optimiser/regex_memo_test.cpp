/*
 * Checks the shared store of compiled expressions: how they search, how failures are reported, and
 * whether copies stay usable while several threads add entries.
 */
#include "optimiser/utils/regex_memo.hpp"

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace zuph::optimiser {
namespace {

TEST(RegexMemo, SearchesAnywhereUnlessAnchored) {
  EXPECT_TRUE(regex_memo::get("b+")->search("abbc"));
  EXPECT_FALSE(regex_memo::get("B+")->search("abbc"));
  EXPECT_FALSE(regex_memo::get("^b")->search("a\nb"));
  // A backtracking engine would take exponential time on this pattern, so the test also guards
  // linear matching.
  EXPECT_FALSE(regex_memo::get("^(a+)+$")->search(std::string(1'000'000, 'a') + "!"));
}

TEST(RegexMemo, ReportsPatternsThatDoNotCompileEveryTime) {
  std::string huge;
  for (int i = 0; i < 8; ++i) huge += R"(\pL{200})";
  // Asks twice, so that a failed pattern gives the same message on a repeated request.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(regex_memo::get("(a").error().message, "missing ): (a");
  }
  EXPECT_EQ(regex_memo::get(huge).error().message,
            "Compiled regex exceeds size limit of 8388608 bytes.");
}

TEST(RegexMemo, ExpressionsOutliveTheirEntriesWhileThreadsFillIt) {
  // Copies the expression, so it does not depend on its entry.
  const Regex first = *regex_memo::get("^first$");
  std::vector<std::jthread> threads;
  for (int thread = 0; thread < 4; ++thread) {
    threads.emplace_back([] {
      for (int i = 0; i < 600; ++i) {
        const std::string text = std::to_string(i);
        EXPECT_TRUE(regex_memo::get("^" + text + "$")->search(text));
      }
    });
  }
  // Destroying a `jthread` joins it, so the last search runs after all insertions.
  threads.clear();
  EXPECT_TRUE(first.search("first"));
}

}  // namespace
}  // namespace zuph::optimiser
