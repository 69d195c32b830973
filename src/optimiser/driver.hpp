#pragma once

#include <string>

#include "optimiser/job.hpp"
#include "parse/function_ref.hpp"

namespace zuph::optimiser {

/// Why a document could not be optimised.
struct OptimiseError {
  enum class Stage { Parse, Job, Write };

  Stage stage;
  std::string message;
};

using OptimiseResult = tl::expected<std::string, OptimiseError>;

/// Work on a document: one job with its options, or several.
using Edit = parse::FunctionRef<JobResult(ast::Context&)>;

/// Runs one job. A job that gives up on the document's selectors counts as a success.
JobResult run_job(Edit job, ast::Context& context);

/// Parses `source`, applies `edit` to it and writes it back.
OptimiseResult rewrite(std::string source, Edit edit);

}  // namespace zuph::optimiser
