/*
 * Rounds the numbers in typed attribute values, walking the tree from parent to child. On the way
 * down it tracks how many user units span the picture, and leaves an element's attributes alone
 * where that number is so small that digits would show. One `ValueRounder` serves the whole walk:
 * for each attribute it first stores the id and whether small values need care, then picks the
 * overload for the kind of value held. The precision is checked before anything changes, so a
 * refused call leaves the document untouched.
 */
#include "optimiser/utils/attribute_rounding.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <variant>

#include "ast/element.hpp"
#include "collections/element/content_model.hpp"
#include "parse/powers_of_ten.hpp"

namespace zuph::optimiser {
namespace {

using ast::Attr;
using ast::AttrId;
using ast::Element;
using ast::ElementId;
using collections::ElementCategory;

// The constructor of `ValueRounder` indexes the powers of ten with the precision and does not
// check it, so this limit has to be tested first.
constexpr std::uint8_t kMaxPrecision = 5;

/// An extent is how many of an element's user units span the picture. This one is assumed until a
/// `viewBox` says better.
constexpr double kUsualExtent = 300;
/// Below this extent, as in `viewBox="0 0 1 1"`, every digit shows.
constexpr double kTinyExtent = 2;
/// Below this, a value has lost most of its digits at the usual precision.
constexpr float kSmall = 0.1F;

/// Sizes and factors, for which the relative error counts and zero switches something off.
constexpr auto kMagnitudes = [] {
  using enum AttrId;
  return collections::AttrSet{HeightForeignObject,
                              HeightImage,
                              HeightRect,
                              HeightSvg,
                              HeightSymbol,
                              HeightUse,
                              MarkerHeight,
                              MarkerWidth,
                              PathLength,
                              Pitch,
                              RepeatCount,
                              RGeometry,
                              StrokeDasharray,
                              StrokeWidth,
                              TextLength,
                              WidthForeignObject,
                              WidthImage,
                              WidthRect,
                              WidthSvg,
                              WidthSymbol,
                              WidthUse};
}();

/// Periods, whose error grows with each repetition, and the seed, which picks another noise.
constexpr collections::AttrSet kNeverRounded = {AttrId::BaseFrequency, AttrId::HeightPattern,
                                                AttrId::Seed, AttrId::WidthPattern};

/// Rounds one attribute's value, whatever its kind.
class ValueRounder {
 public:
  ValueRounder(const RoundingOptions& options, ListMode mode)
      : factor_(static_cast<float>(parse::kPowersOfTen[options.float_precision])),
        convert_to_px_(options.convert_to_px),
        lists_(mode == ListMode::On) {}

  // Both fields must be set before the visit, because the overloads take only the value and read
  // the rest from here.
  void round_attribute(Attr& attr, bool guard_small) {
    id_ = attr.id();
    guard_small_ = guard_small || kMagnitudes.contains(id_);
    std::visit([this](auto& value) { round(value); }, attr.value);
  }

 private:
  // With a factor of 100, 12.347 becomes 12.35. Under the guard 0.004 stays, since it would become
  // 0, and so does 0.043, since 0.04 is off by 0.003, more than a hundredth of it. A product that
  // overflows, or a NaN, gives the value back unchanged.
  float rounded(float value) const {
    const float result = std::round(value * factor_) / factor_;
    if (!std::isfinite(result)) return value;
    if (!guard_small_) return result;
    const float size = std::abs(value);
    const bool spoilt = result == 0 || (size < kSmall && std::abs(result - value) > size / 100);
    return spoilt ? value : result;
  }

  void round(float& value) const { value = rounded(value); }
  // An `orient` angle keeps all its digits, whether it is a bare number or, as below, has a unit.
  void round(css::Number& number) const {
    if (id_ != AttrId::Orient) round(number.value);
  }
  void round(css::Alpha& alpha) const { round(alpha.value); }
  void round(css::Angle& angle) const {
    if (id_ != AttrId::Orient) round(angle.value);
  }

  // The precision applies to the percentage as written, not to the fraction held: with one
  // decimal, 0.1237 is taken as 12.37, rounded to 12.4 and stored as 0.124. Rounding the fraction
  // itself would give 0.1, which is 10%.
  void round(css::Percentage& percentage) const {
    const float percent = rounded(percentage.fraction * 100);
    if (std::isfinite(percent)) percentage.fraction = percent / 100;
  }

  void round(css::LengthValue& length) const {
    // Converting comes before rounding, so that the error is not scaled up: with two decimals
    // 0.333in is 31.968px and becomes 31.97, while 0.33in would be 31.68. A length that has no px
    // value keeps its unit.
    if (convert_to_px_ && length.unit != css::LengthUnit::Px) {
      if (const auto px = length.to_px()) length = {*px};
    }
    round(length.value);
  }

  void round(css::LengthPercentage& length) const {
    if (auto* percentage = length.percentage()) round(*percentage);
    // For these two only a percentage is rounded, and an absolute radius keeps its digits.
    if (id_ == AttrId::RX || id_ == AttrId::RY) return;
    if (auto* dimension = length.dimension()) round(*dimension);
  }

  void round(css::LengthOrNumber& length) const {
    if (auto* number = std::get_if<css::Number>(&length.value)) round(*number);
  }

  void round(css::Spacing& spacing) const {
    if (spacing.length && spacing.length->dimension()) round(*spacing.length->dimension());
  }

  void round(collections::Kerning& kerning) const {
    if (kerning.length) round(*kerning.length);
  }

  void round(collections::NumberOptionalNumber& numbers) const {
    round(numbers.first);
    if (numbers.second) round(*numbers.second);
  }

  void round(collections::ViewBox& box) const {
    // A box without width or height turns off drawing, so if either side would round to zero, all
    // four numbers stay as they are.
    if (rounded(box.width) == 0 || rounded(box.height) == 0) return;
    for (float* number : {&box.min_x, &box.min_y, &box.width, &box.height}) round(*number);
  }

  // Path arguments are doubles and are rounded as such, without going through `rounded`. The guard
  // for small values therefore does not reach them.
  void round(parse::Box<path::Points>& points) const {
    const double factor = factor_;
    for (double& argument : points->path.args_mut()) {
      const double result = std::round(argument * factor) / factor;
      if (std::isfinite(result)) argument = result;
    }
  }

  void round(collections::NumberList& list) const { round_items(list); }
  void round(collections::LengthList& list) const { round_items(list); }
  void round(css::DashArray& array) const { round_items(array.dashes); }
  void round(collections::EnableBackground& background) const {
    if (background.rect) round_items(*background.rect);
  }

  /// Every other kind stays as it is.
  void round(auto&) const {}

  // Each item goes back through the overload for its type with the same id and guard, so a tiny
  // dash in `stroke-dasharray` is kept from becoming zero.
  void round_items(auto& items) const {
    if (!lists_) return;
    for (auto& item : items) round(item);
  }

  float factor_;
  bool convert_to_px_;
  bool lists_;
  AttrId id_ = AttrId::Unknown;
  bool guard_small_ = false;
};

/// How much the list stretches the axis that it stretches more.
double magnification(const collections::SVGTransformList& list) {
  const auto m = list.to_matrix();
  // A list that gives no matrix counts as not scaling.
  if (!m) return 1;
  const auto squared = [](double x, double y) { return x * x + y * y; };
  // The columns are the images of the two unit vectors: `scale(2 3)` gives the larger of 4 and 9,
  // hence 3, and a rotation gives 1.
  return std::sqrt(std::max(squared(m->a, m->b), squared(m->c, m->d)));
}

/// The extent of an element's own coordinates, and of its content's.
struct Extents {
  double own;
  double content;
};

Extents extents_of(Element element, double outer) {
  double own = outer;
  double content = 0;
  for (const Attr& attr : element.attributes()) {
    switch (attr.id()) {
      case AttrId::Transform:
      case AttrId::GradientTransform:
      case AttrId::PatternTransform:
        if (const auto* list = attr.get<collections::SVGTransformList>()) {
          // Under `scale(10)` an outer extent of 300 becomes 30, as 30 of the element's units now
          // span the picture. A scale of zero is passed over, since it cannot divide.
          if (const double scale = magnification(*list); scale > 0) own /= scale;
        }
        break;
      case AttrId::ViewBox:
        if (const auto* box = attr.get<collections::ViewBox>()) {
          content = std::max(box->width, box->height);
        }
        break;
      case AttrId::ClipPathUnits:
      case AttrId::MaskContentUnits:
      case AttrId::PatternContentUnits:
      case AttrId::PrimitiveUnits:
        // The content is measured in a box one unit wide. That is below `kTinyExtent`, so the
        // children keep their digits unless a transform of theirs shrinks them.
        if (attr.is_keyword("objectBoundingBox")) content = 1;
        break;
      default: break;
    }
  }
  // Without a usable `viewBox` or box units, the content shares the element's own coordinates.
  if (content <= 0) return {own, own};
  // The smaller one counts for the element, so `viewBox="0 0 1 1"` also protects the attributes
  // beside it.
  return {std::min(own, content), content};
}

/// Whether the two ends are so close that rounding them would turn the gradient.
bool has_short_vector(Element gradient) {
  // A missing end or a percentage never counts as short.
  const auto is_short = [gradient](AttrId from, AttrId to) {
    const auto* start = gradient.get<css::LengthPercentage>(from);
    const auto* end = gradient.get<css::LengthPercentage>(to);
    return start && end && start->dimension() && end->dimension() &&
           std::abs(end->dimension()->value - start->dimension()->value) < kSmall;
  };
  // With neither `y1` nor `y2` both are zero, and the x values alone decide. Otherwise both axes
  // must be short: from (10.01, 5.02) to (10.04, 5.06), one decimal would turn the direction from
  // about 53 to 90 degrees.
  const bool is_level = !gradient.has_attribute(AttrId::Y1LinearGradient) &&
                        !gradient.has_attribute(AttrId::Y2LinearGradient);
  return is_short(AttrId::X1LinearGradient, AttrId::X2LinearGradient) &&
         (is_level || is_short(AttrId::Y1LinearGradient, AttrId::Y2LinearGradient));
}

/// Whether the element's numbers may be fractions of a bounding box, or factors of a filter.
bool holds_fractions(Element element) {
  return element.is(ElementId::Filter, ElementId::Mask) ||
         in_category(element.id(), ElementCategory::PaintServer | ElementCategory::FilterPrimitive |
                                       ElementCategory::TransferFunction);
}

void round_subtree(Element element, double outer_extent, ValueRounder& rounder) {
  const Extents extents = extents_of(element, outer_extent);
  if (extents.own >= kTinyExtent &&
      !(element.is(ElementId::LinearGradient) && has_short_vector(element))) {
    const bool guard_small = holds_fractions(element);
    for (Attr& attr : element.attributes()) {
      if (!kNeverRounded.contains(attr.id())) rounder.round_attribute(attr, guard_small);
    }
  }
  // Children are visited even if the element was skipped, because its `viewBox` may give them a
  // larger extent.
  for (const Element child : element.child_elements()) {
    round_subtree(child, extents.content, rounder);
  }
}

}  // namespace

JobResult round_attributes(const ast::Node& root, const RoundingOptions& options, ListMode mode) {
  if (options.float_precision > kMaxPrecision) {
    return tl::unexpected(JobsError::float_precision(options.float_precision));
  }
  ValueRounder rounder(options, mode);
  for (const Element element : root.child_elements()) round_subtree(element, kUsualExtent, rounder);
  return {};
}

}  // namespace zuph::optimiser
