#pragma once

#include <cstdint>

#include "ast/element.hpp"
#include "ast/facts/link_roles.hpp"

namespace zuph::ast {

/// What may be done to the white space of an element's own texts without changing the picture.
enum class Spacing : std::uint8_t {
  /// Not laid out: runs become one space, and blank texts and the spaces at both ends go.
  Loose,
  /// A block of laid-out text: runs become one space, and the spaces at both ends go, unless
  /// `SpacingContext::keeps_space_beside` says otherwise.
  Block,
  /// A part of such a block: runs become one space.
  Inline,
  /// Under `xml:space="preserve"`: tabs and line feeds become spaces.
  Preserved,
  /// Nothing.
  Exact,
};

/// What an element's content inherits on the way down to decide its `Spacing`.
class SpacingContext {
 public:
  /// The context inside `element`, given that this one surrounds it. Renderers that know `tref`
  /// take the text that one draws with every space in it, under a `tref` that preserves space,
  /// whatever the element itself would keep.
  SpacingContext inside(Element element, const LinkRoles& links) const;

  /// Whether a style sheet that keeps white space could make a difference here.
  bool lays_out_text() const { return in_text_ || role_ == Spacing::Block; }

  /// Whether white space between an end of this block and `element`, a child, stays: resvg reads
  /// it as a space where a text in `element` keeps its own white space, and Chromium and librsvg
  /// drop it. All three draw one space as they draw the white space that was written.
  bool keeps_space_beside(Element element, const LinkRoles& links) const;

  Spacing spacing() const;

 private:
  Spacing role_ = Spacing::Loose;
  bool in_text_ = false;
  bool preserve_ = false;
  bool styled_to_keep_ = false;
  bool drawn_by_tref_ = false;
};

/// Whether `attr` is a `space` without the XML prefix. It means nothing, yet one renderer takes it
/// for `xml:space`, so the white space under it is kept as written, and so is the attribute.
bool is_bare_space(const Attr& attr);

/// Whether all that `:empty` sees of the element's content is white space, which the writer would
/// drop: a selector that tests it (`Sheets::may_test_empty`) tells it from one without.
bool holds_only_blank_text(Element element);

/// Whether any style sheet under `root` may set a `white-space` that does not collapse: one that
/// zuph reads sets it, or some CSS is out of sight (`CssOutOfSight`), which may set anything.
bool sheets_keep_white_space(const Node& root);

}  // namespace zuph::ast
