/*
 * Walks the document and hands each visited element that is_style_element accepts to
 * remove_element, without asking what the sheet holds or whether its rules still apply to
 * anything.
 */
#include "optimiser/jobs/remove_style_element.hpp"

#include "ast/facts/sheets.hpp"
#include "ast/visitor.hpp"
#include "optimiser/utils/switch_choices.hpp"

namespace zuph::optimiser {
namespace {

struct StyleRemover : ast::Visitor {
  static void element(ast::Element element, ast::Context& /*context*/) {
    if (ast::is_style_element(element)) remove_element(element);
  }
};

}  // namespace

JobResult run(const RemoveStyleElement&, ast::Context& context) {
  return ast::visit<JobResult>(StyleRemover{}, context);
}

}  // namespace zuph::optimiser
