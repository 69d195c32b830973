#include "optimiser/jobs/apply_transforms.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ast/facts/sheets.hpp"
#include "ast/visitor.hpp"
#include "collections/attribute/references.hpp"
#include "optimiser/utils/painting.hpp"
#include "optimiser/utils/placements.hpp"
#include "parse/number_reader.hpp"
#include "parse/overloaded.hpp"
#include "path/affine.hpp"
#include "path/precision.hpp"

namespace zuph::optimiser {
namespace {

using ast::Attr;
using ast::AttrId;
using ast::ComputedStyles;
using ast::ComputedValue;
using ast::Element;
using collections::Matrix;

/// Multiplies a length, and tells whether it stayed finite.
bool scale_length(css::LengthPercentage& length, float factor) {
  const auto scale = [factor](float& value) { return std::isfinite(value *= factor); };
  return std::visit(parse::Overloaded{
                        [&](css::LengthValue& plain) { return scale(plain.value); },
                        [&](css::Percentage& share) { return scale(share.fraction); },
                        [&](parse::Box<css::Calc>& calc) {
                          return std::ranges::all_of(calc->terms, [&](css::Calc::Term& term) {
                            return scale(term.value);
                          });
                        },
                    },
                    length.value);
}

bool is_own_attribute(const ComputedValue& value) {
  return value.origin == ast::StyleOrigin::Attribute && !value.is_inherited && !value.is_dynamic();
}

/// Scales a copy of the element's own dash attribute into `scaled`. False if a value is in force
/// that cannot be scaled this way.
bool scale_dashes(const ComputedValue& value, float factor, ast::Attributes& scaled) {
  if (!value) return true;
  if (!is_own_attribute(value)) return false;
  Attr& attr = scaled.emplace_back(*value.attribute);
  if (auto* offset = attr.get<css::LengthPercentage>()) return scale_length(*offset, factor);
  auto* array = attr.get<css::DashArray>();
  return array != nullptr && std::ranges::all_of(array->dashes, [&](css::LengthPercentage& dash) {
           return scale_length(dash, factor);
         });
}

/// Multiplies the width and the dashes of the stroke, or changes nothing and returns false.
bool scale_stroke(Element element, const ComputedStyles& styles, float factor,
                  ast::Context& context) {
  // The width is written even where it was missing, and `:not([stroke-width])` would no longer
  // match.
  if (context.sheets().mentions_attribute("stroke-width")) return false;
  const ComputedValue computed = styles.get(AttrId::StrokeWidth);
  const auto* known = computed.get<css::LengthPercentage>();
  const bool sheet_wins = computed.origin == ast::StyleOrigin::Sheet && !computed.is_inherited;
  if (computed && (known == nullptr || sheet_wins)) return false;
  css::LengthPercentage width = known ? *known : css::LengthPercentage{css::LengthValue{1}};
  if (width.is_negative() || !scale_length(width, factor)) return false;

  ast::Attributes scaled;
  const bool has_dashes = may_have_dashes(styles);
  // Under `pathLength`, dashes are shares of the path and scale with it.
  if (has_dashes && (element.has_attribute(AttrId::PathLength) ||
                     !scale_dashes(styles.get(AttrId::StrokeDasharray), factor, scaled))) {
    return false;
  }
  if (!scale_dashes(styles.get(AttrId::StrokeDashoffset), factor, scaled) && has_dashes) {
    return false;
  }
  element.set_attribute(AttrId::StrokeWidth, std::move(width));
  for (Attr& attr : scaled) element.set_attribute(std::move(attr));
  return true;
}

bool is_similarity(const Matrix& m) {
  return (m.a == m.d && m.b == -m.c) || (m.a == -m.d && m.b == m.c);
}

/// Whether others may point at the element, or it at others.
bool is_entangled(Element element, parse::Arena& arena) {
  return std::ranges::any_of(element.attributes(), [&](const Attr& attr) {
    return attr.id() == AttrId::Id || attr.id() == AttrId::Style ||
           collections::has_local_url(attr, arena);
  });
}

/// Whether anything besides the outline and its stroke is laid out in the transformed space.
bool styles_need_transform(const ComputedStyles& styles) {
  return may_be_paint_server(styles.get(AttrId::Fill)) ||
         may_be_paint_server(styles.get(AttrId::Stroke)) || may_have_markers(styles) ||
         may_have_clip(styles) || may_have_mask(styles) || may_have_filter(styles) ||
         may_have_css_transform(styles) || styles.get_own(AttrId::TransformOrigin) ||
         styles.get_property("transform-box") || styles.get_property("d");
}

class TransformApplier : public ast::Visitor {
 public:
  TransformApplier(const ApplyTransforms& options, ast::Context& context)
      : options_(options), placements_(context) {}

  JobResult element(Element element, ast::Context& context) {
    auto* data = element.get<path::Path>(AttrId::D);
    const auto* list =
        data ? element.get<collections::SVGTransformList>(AttrId::Transform) : nullptr;
    if (list == nullptr || list->items.empty() || data->empty() ||
        is_entangled(element, context.arena())) {
      return {};
    }
    const auto styles = context.styles(element);
    if (!styles) return tl::unexpected(JobsError::selector());

    const auto matrix = list->to_matrix();
    const Reuse reuse = placements_.reuse(element);
    if (!matrix || reuse.stroke || reuse.markers || reuse.paint_server ||
        context.animations().is_animated(element) || styles_need_transform(*styles) ||
        context.sheets().mentions_attribute("transform") ||
        shrinks_effect_region(element, *matrix, context)) {
      return {};
    }

    const path::Affine map{{matrix->a, matrix->b}, {matrix->c, matrix->d}, {matrix->e, matrix->f}};
    if (map.determinant() == 0) return {};
    path::transform_path(*data, map, commands_);
    path::round_to_float_digits(commands_);
    if (!commands_.is_finite()) return {};
    if (may_have_stroke(*styles) && !adjust_stroke(element, *styles, *matrix, reuse, context)) {
      return {};
    }
    commands_.rest = data->rest;
    *data = commands_;
    element.remove_attribute(AttrId::Transform);
    return {};
  }

 private:
  /// The box around a turned box is larger than that around the turned path, and the regions of an
  /// ancestor's filter, mask and clip are measured from it.
  static bool shrinks_effect_region(Element element, const Matrix& m, ast::Context& context) {
    if ((m.b == 0 && m.c == 0) || (m.a == 0 && m.d == 0)) return false;
    for (const Element ancestor : element.ancestors()) {
      const auto styles = context.styles(ancestor);
      if (!styles || may_have_filter(*styles) || may_have_mask(*styles) || may_have_clip(*styles)) {
        return true;
      }
    }
    return false;
  }

  /// Makes the stroke look the same without `matrix`, or changes nothing and returns false.
  bool adjust_stroke(Element element, const ComputedStyles& styles, const Matrix& matrix,
                     const Reuse& reuse, ast::Context& context) const {
    if (!options_.apply_transforms_stroked || !is_similarity(matrix)) return false;
    const ComputedValue effect = styles.get_own(AttrId::VectorEffect);
    if (effect && !effect.is_keyword("none")) {
      return is_own_attribute(effect) && effect.is_keyword("non-scaling-stroke");
    }

    double scale = path::length({matrix.a, matrix.b});
    if (const auto factor = options_.transform_precision) {
      scale = std::round(scale * *factor) / *factor;
    }
    if (scale == 1) return true;
    const auto narrowed = parse::narrow(scale);
    return narrowed && *narrowed > 0 && !reuse.is_reused &&
           scale_stroke(element, styles, *narrowed, context);
  }

  const ApplyTransforms& options_;
  Placements placements_;
  path::Path commands_;
};

}  // namespace

JobResult run(const ApplyTransforms& options, ast::Context& context) {
  return ast::visit<JobResult>(TransformApplier(options, context), context);
}

}  // namespace zuph::optimiser
