#pragma once

#include <string_view>

namespace zuph::ast {

/// Whether this build looks for facts that the tree's edits have made untrue. Each look costs a
/// second gathering, so release builds trust what they were told.
#ifdef NDEBUG
inline constexpr bool kChecksFacts = false;
#else
inline constexpr bool kChecksFacts = true;
#endif

/// Stops the process: a job has read a fact that no longer tells the truth about the tree, and
/// whatever it does next may change the picture.
[[noreturn]] void stale_fact(std::string_view fact);

}  // namespace zuph::ast
