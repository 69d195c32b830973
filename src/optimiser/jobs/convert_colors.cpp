#include "optimiser/jobs/convert_colors.hpp"

#include "ast/visitor.hpp"
#include "css/value_visitors.hpp"

namespace zuph::optimiser {
namespace {

void make_current(css::Color& color) { color = {css::CurrentColor{}}; }

/// The colour of an attribute. The fallback of a paint server is not one.
css::Color* color_of(ast::Attr& attr) {
  if (auto* paint = attr.get<css::Paint>()) return paint->color();
  if (auto* decoration = attr.get<css::TextDecoration>()) return &decoration->color;
  return attr.get<css::Color>();
}

struct CurrentColors : ast::Visitor {
  static void element(ast::Element element, ast::Context& context) {
    // In a mask, a colour stands for an opacity.
    if (element.is(ast::ElementId::Mask)) {
      context.flags.skip_children = true;
      return;
    }
    for (ast::Attr& attr : element.attributes()) {
      if (auto* block = attr.get<css::DeclarationBlock>()) {
        css::visit_colors(*block, context.arena(), [](css::Color& color) { make_current(color); });
      } else if (css::Color* color = color_of(attr)) {
        make_current(*color);
      }
    }
  }
};

}  // namespace

JobResult run(const ConvertColors& options, ast::Context& context) {
  if (options.method != Method::CurrentColor) return {};
  return ast::visit<JobResult>(CurrentColors{}, context);
}

}  // namespace zuph::optimiser
