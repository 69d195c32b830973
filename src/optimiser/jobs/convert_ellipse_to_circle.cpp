#include "optimiser/jobs/convert_ellipse_to_circle.hpp"

#include <algorithm>
#include <utility>

#include "ast/visitor.hpp"
#include "optimiser/utils/geometry_attributes.hpp"

namespace zuph::optimiser {
namespace {

using ast::AttrId;
using ast::ElementId;

constexpr AttrId kRadii[] = {AttrId::RX, AttrId::RY, AttrId::RGeometry};

/// A percentage is of the viewport's width in `rx`, its height in `ry` and its diagonal in `r`.
bool suits_a_circle(const css::LengthPercentage& radius) {
  if (const auto* length = radius.dimension()) return length->value > 0;
  const auto* calc = parse::get_unboxed<css::Calc>(radius.value);
  return calc != nullptr && std::ranges::none_of(calc->terms, [](const css::Calc::Term& term) {
           return term.unit == "%";
         });
}

struct EllipseConverter : ast::Visitor {
  static void element(ast::Element element, ast::Context& context) {
    if (!element.is(ElementId::Ellipse)) return;
    const auto* rx = element.get<css::LengthPercentage>(AttrId::RX);
    const auto* ry = element.get<css::LengthPercentage>(AttrId::RY);
    // Renderers differ on a radius that is written but is no length, as `auto` or text that does
    // not parse: some take the other radius, and others draw nothing.
    if ((!rx && element.has_attribute(AttrId::RX)) || (!ry && element.has_attribute(AttrId::RY))) {
      return;
    }
    const auto* given = rx != nullptr ? rx : ry;
    if ((rx && ry && *rx != *ry) || (given && !suits_a_circle(*given)) ||
        !may_change_shape(element, ElementId::Circle, kRadii, context)) {
      return;
    }

    css::LengthPercentage radius = given != nullptr ? *given : css::LengthPercentage{};
    element.remove_attribute(AttrId::RX);
    element.remove_attribute(AttrId::RY);
    element.rename(ElementId::Circle, context.arena());
    element.set_attribute(AttrId::RGeometry, std::move(radius));
  }
};

}  // namespace

JobResult run(const ConvertEllipseToCircle& /*options*/, ast::Context& context) {
  return ast::visit<JobResult>(EllipseConverter{}, context);
}

}  // namespace zuph::optimiser
