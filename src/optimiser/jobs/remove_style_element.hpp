/*
 * Declares the toggle whose type picks the overload of run that removes style elements.
 */
#pragma once

#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Removes `<style>`.
struct RemoveStyleElement : Toggle {
  static constexpr std::string_view kName = "RemoveStyleElement";
};

JobResult run(const RemoveStyleElement&, ast::Context& context);

}  // namespace zuph::optimiser
