/*
 * Prints the outdated fact's name to stderr, then aborts, so no destructors run.
 */
#include "ast/facts/stale_fact.hpp"

#include <cstdlib>

#include <fmt/core.h>

namespace zuph::ast {

void stale_fact(std::string_view fact) {
  fmt::print(stderr, "zuph: a job read the fact `{}`, which edits of the tree have outdated\n",
             fact);
  std::abort();
}

}  // namespace zuph::ast
