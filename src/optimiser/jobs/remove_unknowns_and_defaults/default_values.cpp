/*
 * Tells whether an attribute holds the value that it would have by default. A table with a slot
 * for each attribute id is filled once from default texts, and equals_default compares an
 * attribute with the slot of its id. Ids tell apart attributes that share a name on different
 * elements, such as the `x1` of a line and that of a linear gradient, so each can have its own
 * default.
 */
#include "optimiser/jobs/remove_unknowns_and_defaults/default_values.hpp"

#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "parse/arena.hpp"

namespace zuph::optimiser {
namespace {

using collections::Attr;
using collections::AttrId;

/// Each default is read by its attribute's own grammar, so that it compares as a document's does.
class DefaultValues {
 public:
  // Fills the table from groups of ids that share one text. An id that is in no group keeps an
  // empty slot, which equals_default answers with false. If an id stood in two groups, the later
  // text would win.
  DefaultValues();

  // An empty optional means that no default is listed. The index is not checked against the
  // array's bounds, so the id must be one that index_of maps into the table.
  const std::optional<Attr>& of(AttrId id) const { return values_[index_of(id)]; }

 private:
  // Parses the text again for each id and not once for the group, because the id decides how it is
  // read: the `1` of Opacity and the `1` of NumOctaves are separate entries.
  void set(std::string_view text, std::initializer_list<AttrId> ids) {
    for (const AttrId id : ids) values_[index_of(id)] = Attr::parse(id, text, arena_);
  }

  // Declared before the values because members are destroyed in reverse order: whatever a parsed
  // value keeps in the arena outlasts that value.
  parse::Arena arena_;
  // One slot more than kAttrCount, so that an index equal to the count is still in range.
  std::array<std::optional<Attr>, collections::kAttrCount + 1> values_;
};

// Some that look as if they belonged here do not: `divisor` defaults to the sum of the kernel,
// `transform-origin` to 0 0, and a filter primitive's `x` and `y` to the region of its inputs.
//
// The defaults of `<line>` are uneven by design, and stay so: `x1` and `x2` default to `0`, `y1`
// and `y2` to `0%`, which a `0` does not equal. So `x1="0"` goes and `y1="0"` stays.
DefaultValues::DefaultValues() {
  using enum AttrId;
  // clang-format off
  set("0", {
      Azimuth, BaseFrequency, Bias, CXGeometry, CYGeometry, DXFeOffset, DXGlyphRef, DYFeOffset,
      Elevation, GlyphOrientationHorizontal, HorizOriginX, HorizOriginY, Intercept, K1, K2, K3, K4,
      OffsetFe, Orient, Pitch, PointsAtX, PointsAtY, PointsAtZ, Radius, RefX, RefY, RGeometry,
      RotateAnimate, RotateHatch, Scale, Seed, SlopeFont, StartOffset, StdDeviationFeGaussianBlur,
      StrokeDashoffset, X1Line, X2Line, XCursor, XFePointLight, XFeSpotLight, XGeometry, XPattern,
      XText, YCursor, YFePointLight, YFeSpotLight, YGeometry, YPattern, YText, ZFe});
  set("0%", {
      FR, HeightPattern, WidthPattern, X1LinearGradient, XHatch, Y1Line, Y1LinearGradient, Y2Line,
      Y2LinearGradient, YHatch});
  set("1", {
      Amplitude, DiffuseConstant, Exponent, FillOpacity, FloodOpacity, NumOctaves, Opacity, SlopeFe,
      SpecularConstant, SpecularExponent, StopOpacity, StrokeOpacity, StrokeWidth, SurfaceScale});
  set("2", {DXFeDropShadow, DYFeDropShadow, StdDeviationFeDropShadow});
  set("3", {MarkerHeight, MarkerWidth, Order});
  set("4", {StrokeMiterlimit});
  set("1000", {UnitsPerEm});
  set("-10%", {XFilter, XMask, YFilter, YMask});
  set("50%", {CXRadialGradient, CYRadialGradient, RRadialGradient});
  set("100%", {HeightSvg, WidthSvg, X2LinearGradient});
  set("120%", {HeightFilter, HeightMask, WidthFilter, WidthMask});
  set("none", {
      Accumulate, BaseProfile, ClipPath, EdgeModeFeGaussianBlur, FontSizeAdjust, MarkerEnd,
      MarkerMid, MarkerStart, VectorEffect});
  set("false", {ExternalResourcesRequired, PreserveAlpha});
  set("auto", {
      AttributeType, Clip, ColorProfile, ColorRendering, Cursor, DominantBaseline, ImageRendering,
      Kerning, RenderingIntent, ShapeRendering, TextRendering});
  set("normal", {
      FontStretch, FontStyle, FontVariant, FontWeight, LetterSpacing, Mode, PaintOrder, UnicodeBidi,
      WordSpacing});
  set("userSpaceOnUse", {
      ClipPathUnits, HatchContentUnits, MaskContentUnits, PatternContentUnits, PrimitiveUnits});
  // clang-format on
  set("objectBoundingBox", {GradientUnits, HatchUnits, MaskUnits, PatternUnits});
  set("", {D, TableValues});
  set("0 0 0 0 0 0 0 0 0 0", {Panose1});
  set("1.1", {Version});
  set("A", {XChannelSelector, YChannelSelector});
  set("U+0-10FFFF", {UnicodeRange});
  set("_self", {Target});
  set("align", {Method});
  set("all", {Media, Playbackorder});
  set("always", {Restart});
  set("application/ecmascript", {ContentScriptType, TypeScript});
  set("butt", {StrokeLinecap});
  set("default", {Origin});
  set("duplicate", {EdgeModeFeConvolveMatrix});
  set("erode", {OperatorFeMorphology});
  set("exact", {Spacing});
  set("identity", {TypeFeFunc});
  set("initial", {ArabicForm});
  set("left", {Side});
  set("linearRGB", {ColorInterpolationFilters});
  set("loadend", {Timelinebegin});
  set("magnify", {ZoomAndPan});
  set("matrix", {TypeFeColorMatrix});
  set("medium", {FontSize});
  set("miter", {StrokeLinejoin});
  set("noStitch", {StitchTiles});
  set("nonzero", {ClipRule, FillRule});
  set("over", {OperatorFeComposite});
  set("pad", {SpreadMethod});
  set("remove", {FillAnimate});
  set("replace", {Additive});
  set("sRGB", {ColorInterpolation, NameColorProfile});
  set("spacing", {LengthAdjust});
  set("start", {TextAnchor});
  set("strokeWidth", {MarkerUnits});
  set("text/css", {ContentStyleType, TypeStyle});
  set("translate", {TypeAnimateTransform});
  set("turbulence", {TypeFeTurbulence});
  set("visible", {Visibility});
  set("visiblePainted", {PointerEvents});
  set("xMidYMid meet", {PreserveAspectRatio});
}

}  // namespace

// Looks at this one attribute and at nothing around it, so callers first rule out other sources of
// a value: keep_attribute checks may_drop_values, and is_inherited_anyway asks only when nothing
// is inherited.
bool equals_default(const Attr& attr) {
  // Built at the first call, and only once even if several threads arrive together. Later calls
  // just read it.
  static const DefaultValues kDefaults;
  const std::optional<Attr>& value = kDefaults.of(attr.id());
  // Without a listed default the answer is false, which keeps the attribute. `stroke-width="1"`
  // equals its entry and gives true, while `stroke-width="2"` gives false.
  return value && attr == *value;
}

}  // namespace zuph::optimiser
