#include "optimiser/driver.hpp"

#include <utility>

#include "ast/context.hpp"
#include "ast/document.hpp"
#include "ast/import.hpp"
#include "ast/serialise.hpp"
#include "ast/tested_spellings.hpp"

namespace zuph::optimiser {
namespace {

using Stage = OptimiseError::Stage;

tl::unexpected<OptimiseError> failure(Stage stage, std::string_view message) {
  return tl::unexpected(OptimiseError{stage, std::string(message)});
}

}  // namespace

JobResult run_job(Edit job, ast::Context& context) {
  context.begin_job();
  JobResult result = job(context);
  if (!result && result.error().kind == JobsError::Kind::Selector) return {};
  return result;
}

OptimiseResult rewrite(std::string source, Edit edit) {
  ast::Document document(std::move(source));
  const auto imported = ast::import_xml(document);
  if (!imported) return failure(Stage::Parse, imported.error().message);

  ast::Context context{document};
  if (const auto edited = edit(context); !edited)
    return failure(Stage::Job, edited.error().message);
  // A value held as written for a rule that the jobs have taken away is written as any other of
  // its kind, as it would be once the output is read again.
  if (imported->holds_tested_spellings)
    ast::read_held_values_again(document.root(), document.arena());

  auto output = ast::serialise(document.root(), document.source().size());
  if (!output) return failure(Stage::Write, ast::message(output.error()));
  return *std::move(output);
}

}  // namespace zuph::optimiser
