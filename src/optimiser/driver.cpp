#include "optimiser/driver.hpp"

#include <utility>

#include "ast/context.hpp"
#include "ast/document.hpp"
#include "ast/import.hpp"
#include "ast/serialise.hpp"

namespace zuph::optimiser {
namespace {

using Stage = OptimiseError::Stage;

tl::unexpected<OptimiseError> failure(Stage stage, std::string_view message) {
  return tl::unexpected(OptimiseError{stage, std::string(message)});
}

/// A job's rule may take in the root element, as that of `removeElementsByAttr` does for
/// `<svg class="listed">`. Without one there is no document, so it is put back.
JobResult run_keeping_root(Edit job, ast::Context& context) {
  const auto root = context.document().root_element();
  ast::Node* next = root ? root->node().next_sibling() : nullptr;
  JobResult result = job(context);
  if (!root || context.document().root_element()) return result;

  if (next != nullptr && next->parent() != nullptr) {
    next->insert_before(root->node());
  } else {
    context.root().append_child(root->node());
  }
  return result;
}

}  // namespace

JobResult run_job(Edit job, ast::Context& context) {
  context.begin_job();
  JobResult result = run_keeping_root(job, context);
  if (!result && result.error().kind == JobsError::Kind::Selector) return {};
  return result;
}

OptimiseResult rewrite(std::string source, Edit edit) {
  ast::Document document(std::move(source));
  if (const auto imported = ast::import_xml(document); !imported) {
    return failure(Stage::Parse, imported.error().message);
  }

  ast::Context context{document};
  if (const auto edited = edit(context); !edited)
    return failure(Stage::Job, edited.error().message);

  auto output = ast::serialise(document.root(), document.source().size());
  if (!output) return failure(Stage::Write, ast::message(output.error()));
  return *std::move(output);
}

}  // namespace zuph::optimiser
