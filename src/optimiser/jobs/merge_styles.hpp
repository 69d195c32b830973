#pragma once

#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Joins the `<style>` elements into one.
struct MergeStyles : Toggle {
  static constexpr std::string_view kName = "MergeStyles";
};

JobResult run(const MergeStyles&, ast::Context& context);

}  // namespace zuph::optimiser
