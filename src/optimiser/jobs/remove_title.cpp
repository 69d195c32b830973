#include "optimiser/jobs/remove_title.hpp"

#include "ast/visitor.hpp"
#include "optimiser/utils/switch_choices.hpp"

namespace zuph::optimiser {
namespace {

struct TitleRemover : ast::Visitor {
  static void element(ast::Element element, ast::Context& /*context*/) {
    if (element.is(ast::ElementId::Title)) remove_element(element);
  }
};

}  // namespace

JobResult run(const RemoveTitle&, ast::Context& context) {
  return ast::visit<JobResult>(TitleRemover{}, context);
}

}  // namespace zuph::optimiser
