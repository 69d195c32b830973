#include "optimiser/jobs/merge_paths.hpp"

#include <algorithm>
#include <span>
#include <utility>

#include "ast/visitor.hpp"
#include "optimiser/utils/painting.hpp"
#include "optimiser/utils/placements.hpp"
#include "optimiser/utils/switch_choices.hpp"
#include "path/overlap_index.hpp"

namespace zuph::optimiser {
namespace {

using ast::Attr;
using ast::AttrId;
using ast::ComputedStyles;
using ast::ComputedValue;
using ast::Element;
using ast::ElementId;

bool is_plain_path(Element element) {
  return element.is(ElementId::Path) && element.only_whitespace_children();
}

/// Whether two paths differ only in their data and in the order of their attributes.
bool have_equal_attributes(Element earlier, Element later) {
  // Beyond this, attributes out of order are not searched for, which would be quadratic.
  constexpr std::size_t kMostSearched = 64;
  const std::span<const ast::Attr> ours = earlier.attributes();
  const std::span<const ast::Attr> theirs = later.attributes();
  if (ours.size() != theirs.size()) return false;
  for (std::size_t i = 0; i < theirs.size(); ++i) {
    if (theirs[i].id() == AttrId::D || theirs[i] == ours[i]) continue;
    const Attr* match = ours.size() <= kMostSearched ? earlier.find(theirs[i].name) : nullptr;
    if (match == nullptr || !(*match == theirs[i])) return false;
  }
  return true;
}

/// Whether a filter may treat one path otherwise than it treats its parts.
bool filter_spans_paths(const ComputedValue& computed) {
  if (!computed) return false;
  const auto* list = computed.get<css::FilterList>();
  if (list == nullptr) return true;
  const auto* filters = std::get_if<css::FilterList::Filters>(&list->value);
  if (filters == nullptr) return !list->is_none();
  return std::ranges::any_of(**filters, [](const css::Filter& filter) {
    return std::holds_alternative<css::Url>(filter) ||
           std::holds_alternative<css::DropShadow>(filter);
  });
}

/// Whether anything is placed by the path's box, its ends or its length.
bool is_styled_as_a_whole(const ComputedStyles& styles) {
  constexpr AttrId kAnyValue[] = {AttrId::Marker,    AttrId::MarkerStart, AttrId::MarkerMid,
                                  AttrId::MarkerEnd, AttrId::ClipPath,    AttrId::Mask};
  return std::ranges::any_of(kAnyValue,
                             [&](AttrId id) { return static_cast<bool>(styles.get(id)); }) ||
         styles.get_property("mask-image") || may_be_paint_server(styles.get(AttrId::Fill)) ||
         may_be_paint_server(styles.get(AttrId::Stroke)) ||
         filter_spans_paths(styles.get(AttrId::Filter)) || styles.get_property("transform-box") ||
         styles.get_property("d");
}

/// How far apart the outlines of two paths with these styles must stay, if that is known.
std::optional<double> clearance(const ComputedStyles& styles, const Reuse& reuse, double pixel) {
  const bool has_stroke = may_have_stroke(styles);
  if (reuse.is_reused && (has_stroke || reuse.stroke)) return std::nullopt;
  // Fills that share pixels show a seam when they are drawn one by one, and none when drawn at
  // once.
  constexpr double kLeastSeam = 0.002;
  const double seam = std::max(kLeastSeam, pixel / 2);
  if (!has_stroke) return seam;
  // Where the edges of two strokes cross or meet, the pixels that each covers in part come out
  // darker drawn one over the other than drawn at once, opaque strokes too: `M0 0h9` twice.
  // Browsers shade a hairline around a lone box otherwise than one around several.
  if (stroke_width(styles) < pixel) return std::nullopt;
  const auto reach = stroke_reach(styles);
  return reach ? std::optional(2 * *reach + seam) : std::nullopt;
}

class PathMerger : public ast::Visitor {
 public:
  PathMerger(const MergePaths& options, ast::Context& context)
      : force_(options.force), context_(context), placements_(context) {}

  JobResult element(Element parent, ast::Context& /*context*/) {
    if (chooses_among_children(parent)) return {};
    std::optional<Element> earlier;
    bool in_run = false;
    for (const Element later : parent.child_elements()) {
      auto* data = is_plain_path(later) ? later.get<path::Path>(AttrId::D) : nullptr;
      if (earlier && data != nullptr) {
        const auto styles = context_.styles(later);
        if (!styles) return tl::unexpected(JobsError::selector());
        data->make_start_absolute();
        in_run =
            may_share_styles(*earlier, later, *styles) && merge(*earlier, later, *styles, in_run);
      } else {
        in_run = false;
      }
      const bool may_go = data != nullptr && !later.has_attribute(AttrId::Id);
      earlier = may_go ? std::optional(later) : std::nullopt;
    }
    return {};
  }

 private:
  bool may_share_styles(Element earlier, Element later, const ComputedStyles& styles) {
    if (!have_equal_attributes(earlier, later) || later.has_attribute(AttrId::PathLength)) {
      return false;
    }
    const ast::Sheets& sheets = context_.sheets();
    if (sheets.tests_siblings() || sheets.mentions_attribute("d")) return false;
    const Reuse reuse = placements_.reuse(later);
    return !reuse.markers && !reuse.paint_server && !is_styled_as_a_whole(styles);
  }

  /// Moves the data of `earlier` in front of that of `later`, unless the two overlap. Within a run,
  /// `earlier` holds the data of all its members, and the index has their outlines.
  bool merge(Element earlier, Element later, const ComputedStyles& styles, bool in_run) {
    path::Path& merged = *earlier.get<path::Path>(AttrId::D);
    path::Path& data = *later.get<path::Path>(AttrId::D);
    if (!merged.empty() && path::is_move(merged.back().id)) merged.pop_back();
    if (!force_) {
      const auto margin =
          clearance(styles, placements_.reuse(later), placements_.thumbnail_pixel(later));
      if (!margin) return false;
      if (!in_run) {
        outlines_.clear();
        outlines_.add(segments_of(earlier));
      }
      if (outlines_.overlaps(segments_of(later), *margin)) return false;
      outlines_.add(segments_);
    }
    merged.append(data);
    data = std::move(merged);
    remove_element(earlier);
    return true;
  }

  /// A path that overlaps the one before it is at once asked for again, to begin the next run.
  const path::SegmentPath& segments_of(Element element) {
    if (std::exchange(traced_, element) != element) {
      path::commands_to_segments(*element.get<path::Path>(AttrId::D), segments_);
    }
    return segments_;
  }

  bool force_;
  ast::Context& context_;
  Placements placements_;
  path::OverlapIndex outlines_;
  path::SegmentPath segments_;
  std::optional<Element> traced_;
};

}  // namespace

JobResult run(const MergePaths& options, ast::Context& context) {
  return ast::visit<JobResult>(PathMerger(options, context), context);
}

}  // namespace zuph::optimiser
