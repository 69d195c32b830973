/*
 * Removes processing instructions whose target is exactly `xml`; the comparison is case-sensitive
 * and covers the whole target, so `xml-stylesheet` stays.
 */
#include "optimiser/jobs/remove_xml_proc_inst.hpp"

#include "ast/visitor.hpp"

namespace zuph::optimiser {
namespace {

struct DeclarationRemover : ast::Visitor {
  static void processing_instruction(ast::Node& node, ast::Context& /*context*/) {
    if (node.target() == "xml") node.remove();
  }
};

}  // namespace

JobResult run(const RemoveXMLProcInst&, ast::Context& context) {
  return ast::visit<JobResult>(DeclarationRemover{}, context);
}

}  // namespace zuph::optimiser
