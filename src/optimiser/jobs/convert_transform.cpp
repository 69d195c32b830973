/*
 * Shortens the transform lists of elements, gradients and patterns in place, and removes an
 * attribute whose list ends up empty. For each list, `shorten` may multiply it into one matrix,
 * then chooses precisions, splits matrices into functions, rounds, and folds rotations. The
 * precisions come before any rounding because they are read off the digits of the unrounded
 * values. `Placements`, shared by the whole visit, adds digits according to the parent element.
 */
#include "optimiser/jobs/convert_transform.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "ast/visitor.hpp"
#include "optimiser/utils/placements.hpp"

namespace zuph::optimiser {
namespace {

using ast::AttrId;
using collections::Matrix;
using collections::SVGTransform;
using collections::SVGTransformList;
using collections::TransformPrecisions;
using Items = std::vector<SVGTransform>;

/// The most digits that any of some numbers is written with: in all, and after the point.
struct DigitCounts {
  std::int32_t total = 0;
  std::int32_t fraction = 0;

  // The sign is not counted, but a zero before the point is: 12.5 gives a total of 3 with 1 place,
  // and .25, written out as 0.25, a total of 3 with 2 places.
  void include(float value) {
    std::array<char, 64> text;  // The longest, that of the smallest float, takes 47.
    char* end =
        std::to_chars(text.begin(), text.end(), std::abs(value), std::chars_format::fixed).ptr;
    const char* point = std::find(text.data(), end, '.');
    const auto places = static_cast<std::int32_t>(point == end ? 0 : end - point - 1);
    total = std::max(total, static_cast<std::int32_t>(point - text.data()) + places);
    fraction = std::max(fraction, places);
  }
};

/// The zeros that the smallest scale factor has after those of .01. They carry no precision:
/// `scale(.000264583)` at five places would shrink the picture by 2%.
int leading_zeros(const Items& items) {
  float smallest = 1;
  const auto include = [&](float x, float y) {
    const float factor = std::max(std::abs(x), std::abs(y));
    // A factor of 0 is passed over, since the loop below could never lift it to .01.
    if (factor > 0) smallest = std::min(smallest, factor);
  };
  for (const SVGTransform& item : items) {
    if (const auto* matrix = item.get<Matrix>()) {
      include(matrix->a, matrix->b);
      include(matrix->c, matrix->d);
    } else if (const auto* scale = item.get<SVGTransform::Scale>()) {
      include(scale->x, 0);
      include(0, scale->y);
    }
  }
  int zeros = 0;
  // .000264583 takes two steps to reach .0264583, so it yields 2. A list that only enlarges leaves
  // `smallest` at 1 and yields 0.
  for (; smallest < 0.01F; smallest *= 10) ++zeros;
  return zeros;
}

TransformPrecisions precisions_for(const Items& items, const ConvertTransform& options,
                                   int extra_digits) {
  DigitCounts digits;
  for (const SVGTransform& item : items) {
    if (const auto* m = item.get<Matrix>()) {
      for (const float value : {m->a, m->b, m->c, m->d, m->e, m->f}) digits.include(value);
    }
  }
  // A matrix has at least one digit, if only that of a 0, so a total of 0 means there is none.
  const bool has_matrix = digits.total > 0;
  const std::int32_t significant = has_matrix ? digits.total : options.transform_precision;
  const std::int32_t places = add_digits(options.transform_precision, leading_zeros(items));
  // Unless set, angles get two places fewer than the significant digits, capped by
  // `float_precision`: matrix values of at most 3 digits give 1 place, and without a matrix the
  // defaults give 3. Matrix values get no more places than they came with.
  return {
      .float_precision = add_digits(options.float_precision, extra_digits),
      .deg_precision = options.deg_precision.value_or(
          std::max(0, std::min(options.float_precision, std::max(significant, 2) - 2))),
      .transform_precision = has_matrix ? std::min(places, digits.fraction) : places,
  };
}

Items optimised_transforms(const Items& items, const TransformPrecisions& precisions) {
  Items result;
  for (const SVGTransform& item : items) {
    for (const SVGTransform& step : SVGTransformList::optimise(item, precisions).items) {
      result.push_back(step);
    }
  }
  return result;
}

/// The rotation about a centre that three items spell out, if they do.
std::optional<SVGTransform::Rotate> centred_rotation(std::span<const SVGTransform> items) {
  if (items.size() < 3) return std::nullopt;
  const auto* there = items[0].get<SVGTransform::Translate>();
  const auto* rotate = items[1].get<SVGTransform::Rotate>();
  const auto* back = items[2].get<SVGTransform::Translate>();
  if (!there || !rotate || !back || rotate->has_centre()) return std::nullopt;
  // The shifts must cancel exactly, as in `translate(10 20) rotate(45) translate(-10 -20)`, which
  // gives `rotate(45 10 20)`.
  if (there->x != -back->x || there->y != -back->y) return std::nullopt;
  return SVGTransform::Rotate{rotate->angle, there->x, there->y};
}

// Compacts the list in place. `kept` never passes `i`, so no item is overwritten before it has
// been read: of five items whose middle three fold, the last moves from index 4 to 2.
void fold_rotations(Items& items) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < items.size(); ++i, ++kept) {
    if (const auto rotation = centred_rotation(std::span(items).subspan(i))) {
      items[kept] = {*rotation};
      i += 2;
    } else if (kept != i) {
      items[kept] = items[i];
    }
  }
  items.resize(kept);
}

class TransformConverter : public ast::Visitor {
 public:
  TransformConverter(const ConvertTransform& options, ast::Context& context)
      : options_(options), placements_(context) {}

  void element(ast::Element element, ast::Context& /*context*/) {
    for (const AttrId id :
         {AttrId::Transform, AttrId::GradientTransform, AttrId::PatternTransform}) {
      auto* list = element.get<SVGTransformList>(id);
      if (list == nullptr) continue;
      const auto parent = element.parent_element();
      shorten(*list, parent ? placements_.extra_digits(*parent) : 0);

      // Without the attribute, a gradient or a pattern takes the transform of its template.
      const bool hides_template =
          id != AttrId::Transform &&
          (element.has_attribute(AttrId::Href) || element.has_attribute(AttrId::XLinkHref));
      // An empty list passes this test too, so its attribute also stays. If some item does change
      // something, the list keeps at least that one below.
      if (hides_template && std::ranges::all_of(list->items, &SVGTransform::is_identity)) continue;
      if (options_.remove_useless) {
        std::erase_if(list->items, [](const SVGTransform& item) { return item.is_identity(); });
      }
      if (list->items.empty()) element.remove_attribute(id);
    }
  }

 private:
  void shorten(SVGTransformList& list, int extra_digits) const {
    Items& items = list.items;
    // A list that has no product stays as it is, and the later steps work item by item.
    if (options_.collapse_into_one && items.size() > 1) {
      if (const auto product = list.to_matrix()) items.assign(1, {*product});
    }
    const TransformPrecisions precisions = precisions_for(items, options_, extra_digits);
    const auto round_items = [&] {
      for (SVGTransform& item : items) item.round(precisions);
    };
    // With short forms on, matrices are split at full precision and only the results are rounded;
    // otherwise the split starts from rounded values.
    if (!options_.convert_to_shorts) round_items();
    const auto is_matrix = [](const SVGTransform& item) { return item.get<Matrix>() != nullptr; };
    if (options_.matrix_to_transform && std::ranges::any_of(items, is_matrix)) {
      items = optimised_transforms(items, precisions);
    }
    round_items();
    // Has to follow the rounding: the two shifts are compared exactly, and may agree only once
    // rounded.
    if (options_.short_rotate) fold_rotations(items);
  }

  const ConvertTransform& options_;
  Placements placements_;
};

}  // namespace

JobResult run(const ConvertTransform& options, ast::Context& context) {
  return ast::visit<JobResult>(TransformConverter(options, context), context);
}

}  // namespace zuph::optimiser
