#pragma once

#include <cstdint>
#include <vector>

#include "ast/context.hpp"

namespace zuph::optimiser {

/// What an element may inherit where a `<use>` draws it, beyond its computed styles.
struct Reuse {
  /// Whether it is drawn that way at all. It then loses what the ancestors of the target give it.
  bool is_reused = false;
  bool stroke = false;
  bool caps = false;
  bool dashes = false;
  bool markers = false;
  bool paint_server = false;
  /// Whether the stroke may have miters that reach further than a float can tell.
  bool miters = false;
};

/// Where elements end up being drawn: how large, and through which `<use>`. It reads the document
/// when it is first asked, and knows only the elements that were there at that time.
class Placements {
 public:
  explicit Placements(ast::Context& context) : context_(context) {}

  /// How many decimal places more than usual the element's coordinates need, because its units are
  /// drawn so large that rounding would show: under `scale(1000)`, or in `viewBox="0 0 1 1"`.
  int extra_digits(ast::Element element);

  /// How many of the element's units one pixel covers in a thumbnail of the picture; 0 if unknown.
  double thumbnail_pixel(ast::Element element);

  /// Whether the element has a stroke that is thinner than that, or one of a width that we do not
  /// know.
  bool has_hairline_stroke(ast::Element element, const ast::ComputedStyles& styles);

  /// What any `<use>` of the document passes down is taken to reach every reused element.
  Reuse reuse(ast::Element element);

  /// Whether a filter may draw the element: its own, an ancestor's, one on a `<use>` that draws it,
  /// or, within a resource, any filter of the document.
  bool is_filtered(ast::Element element);

 private:
  struct Place {
    /// About how many pixels one user unit covers.
    float magnification = 1;
    /// Within a clip path, mask, pattern or marker, which is drawn in the units of its user.
    bool in_resource = false;
    bool in_symbol = false;
  };

  const Place& place_of(ast::Element element);
  void survey();
  void note_use(ast::Element use);
  void survey_filters();

  ast::Context& context_;
  /// By node id.
  std::vector<Place> places_;
  Reuse from_uses_;
  float at_root_ = 1;
  /// The longer side of the picture in the root's units, or 0 if it has none.
  float extent_ = 0;
  float largest_ = 0;
  float largest_at_use_ = 0;
  /// By node id, whether the element or an ancestor has a filter. Empty until it is first asked.
  std::vector<bool> filtered_;
  bool has_filters_ = false;
  bool has_filtered_uses_ = false;
};

/// `digits + extra`, without overflow.
std::int32_t add_digits(std::int32_t digits, int extra);

}  // namespace zuph::optimiser
