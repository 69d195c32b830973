/*
 * Builds, at compile time, the table that gives each `AttrId` its content type, and answers what
 * an empty value of an attribute means. `make_table` works in three passes: `set` gives ids a
 * whole type, `refine` changes one field of it, and a last loop over `kAttrTable` settles the
 * empty values of inherited properties. The finished `kTable` is checked by a `static_assert`,
 * yields the names that `empty_value` falls back on, and is copied to `detail::kContentTypes` for
 * use outside. Nothing here changes at run time.
 */
#include "collections/content_type/content_type.hpp"

#include <algorithm>
#include <initializer_list>

#include "collections/attribute/attr_table.hpp"
#include "collections/content_type/keywords.hpp"

namespace zuph::collections {
namespace {

using Kind = ContentKind;
using Keywords = std::span<const std::string_view>;

/// Whether the kind's keywords are read as CSS identifiers: CSS reads `rx`, and renderers trim a
/// link's target and the `indefinite` of a clock.
constexpr bool has_css_keywords(Kind kind) {
  // Asked by `single` and `list` alone. `inheritable` turns the flag on for whatever kind it is
  // given, and `VectorEffect` gets it through `refine`, so a kind belongs here only if all its
  // attributes read their keywords the CSS way.
  return kind == Kind::LengthOrAuto || kind == Kind::ClockValue || kind == Kind::Target;
}

// Fields not named keep the defaults of `ContentType`, the separator and `inheritable` among them.
// `keywords` is a view, so the array behind it needs static storage: the constant `kTable` could
// not hold a pointer to anything shorter-lived.
constexpr ContentType single(Kind kind, Keywords keywords = {}) {
  return {.kind = kind, .css_keywords = has_css_keywords(kind), .keywords = keywords};
}

// The kind is that of one item, and the separator makes it a list: `Bias` and `KernelMatrix` are
// both `Number`, but only the second is given a separator. The value writer puts `;` between items
// for `Semicolon` and a space otherwise, so the choice here shapes the output as well.
constexpr ContentType list(Kind kind, Separator separator, Keywords keywords = {}) {
  return {.kind = kind,
          .separator = separator,
          .css_keywords = has_css_keywords(kind),
          .keywords = keywords};
}

// This flag is not the same as `AttrFlags::Inheritable`, which the last loop of `make_table`
// tests. `Filter` and `Mask` come through here although CSS does not hand them down to
// descendants. There is no separator to pass, so an inheritable property that holds several items
// needs a kind of its own, as `StrokeDasharray` has.
constexpr ContentType inheritable(Kind kind, Keywords keywords = {}) {
  return {.kind = kind, .inheritable = true, .css_keywords = true, .keywords = keywords};
}

/// An attribute that is not named here holds `Anything`.
constexpr std::array<ContentType, kAttrCount + 1> make_table() {
  using enum AttrId;
  // Ids are finer than attribute names: `TypeStyle` is a media type while `TypeFeFunc` is a
  // keyword, and each has its own slot. A change for one element's attribute therefore leaves its
  // namesakes on other elements alone.
  std::array<ContentType, kAttrCount + 1> table;
  // Replaces the whole entry. An id named in two calls keeps only the later type, and a `set`
  // placed after a `refine` for the same id would wipe out the refinement.
  const auto set = [&table](ContentType type, std::initializer_list<AttrId> ids) {
    for (const AttrId id : ids) table[index_of(id)] = type;
  };
  // clang-format off
  set(list(Kind::Anything, Separator::Semicolon), {ValuesAnimate});
  set(single(Kind::Url), {Href, XLinkArcrole, XLinkHref, XLinkRole});
  set(list(Kind::Url, Separator::Space), {Ping});
  set(single(Kind::MediaType), {TypeScript, TypeStyle});
  set(single(Kind::Id), {Id});
  set(single(Kind::IdReference), {AriaActiveDescendant, AriaDetails, AriaErrorMessage});
  set(list(Kind::IdReference, Separator::Space), {
      AriaControls, AriaDescribedBy, AriaFlowTo, AriaLabelledBy, AriaOwns});
  set(list(Kind::ClassName, Separator::Space), {Class});
  set(single(Kind::Target, keywords::kTarget), {Target});
  set(single(Kind::FilterInput, keywords::kFilterInput), {In, In2});
  set(single(Kind::ColorProfileName), {NameColorProfile});
  set(single(Kind::AutoFocus), {AutoFocus});
  set(single(Kind::Keyword, keywords::kAccumulate), {Accumulate});
  set(single(Kind::Keyword, keywords::kAdditive), {Additive});
  set(inheritable(Kind::Keyword, keywords::kAlignmentBaseline), {AlignmentBaseline});
  set(single(Kind::Keyword, keywords::kAnimateTransformType), {TypeAnimateTransform});
  set(single(Kind::Keyword, keywords::kAnimationFill), {FillAnimate});
  set(single(Kind::Keyword, keywords::kArabicForm), {ArabicForm});
  set(single(Kind::Keyword, keywords::kAriaAutocomplete), {AriaAutocomplete});
  set(single(Kind::Keyword, keywords::kAriaCurrent), {AriaCurrent});
  set(list(Kind::Keyword, Separator::Space, keywords::kAriaDropEffect), {AriaDropEffect});
  set(single(Kind::Keyword, keywords::kAriaHasPopup), {AriaHasPopup});
  set(single(Kind::Keyword, keywords::kAriaInvalid), {AriaInvalid});
  set(single(Kind::Keyword, keywords::kAriaLive), {AriaLive});
  set(single(Kind::Keyword, keywords::kAriaOrientation), {AriaOrientation});
  set(list(Kind::Keyword, Separator::Space, keywords::kAriaRelevant), {AriaRelevant});
  set(list(Kind::Keyword, Separator::Space, keywords::kAriaRole), {Role});
  set(single(Kind::Keyword, keywords::kAriaSort), {AriaSort});
  set(single(Kind::Keyword, keywords::kAriaTristate), {AriaChecked, AriaPressed});
  set(single(Kind::Keyword, keywords::kAttributeType), {AttributeType});
  set(single(Kind::Keyword, keywords::kBlendMode), {Mode});
  set(single(Kind::Keyword, keywords::kBoolean), {
      AriaAtomic, AriaBusy, AriaDisabled, AriaModal, AriaMultiline, AriaMultiselectable,
      AriaReadonly, AriaRequired, ExternalResourcesRequired, PreserveAlpha});
  set(single(Kind::Keyword, keywords::kCalcMode), {CalcMode});
  set(single(Kind::Keyword, keywords::kChannelSelector), {XChannelSelector, YChannelSelector});
  set(single(Kind::Keyword, keywords::kColorMatrixType), {TypeFeColorMatrix});
  set(single(Kind::Keyword, keywords::kCompositeOperator), {OperatorFeComposite});
  set(single(Kind::Keyword, keywords::kCrossOrigin), {CrossOrigin});
  set(inheritable(Kind::Keyword, keywords::kDominantBaseline), {DominantBaseline});
  set(single(Kind::Keyword, keywords::kEdgeMode), {
      EdgeModeFeConvolveMatrix, EdgeModeFeGaussianBlur});
  set(single(Kind::Keyword, keywords::kLengthAdjust), {LengthAdjust});
  set(list(Kind::Keyword, Separator::Space, keywords::kLinkType), {Rel});
  set(single(Kind::Keyword, keywords::kMarkerUnits), {MarkerUnits});
  set(single(Kind::Keyword, keywords::kMorphologyOperator), {OperatorFeMorphology});
  set(single(Kind::Keyword, keywords::kOrientation), {Orientation});
  set(single(Kind::Keyword, keywords::kOrigin), {Origin});
  set(single(Kind::Keyword, keywords::kPlaybackOrder), {Playbackorder});
  set(inheritable(Kind::Keyword, keywords::kPointerEvents), {PointerEvents});
  set(single(Kind::Keyword, keywords::kReferrerPolicy), {ReferrerPolicy});
  set(single(Kind::Keyword, keywords::kRenderingIntent), {RenderingIntent});
  set(single(Kind::Keyword, keywords::kRestart), {Restart});
  set(single(Kind::Keyword, keywords::kSpreadMethod), {SpreadMethod});
  set(single(Kind::Keyword, keywords::kStitchTiles), {StitchTiles});
  set(inheritable(Kind::Keyword, keywords::kTextAnchor), {TextAnchor});
  set(single(Kind::Keyword, keywords::kTextPathMethod), {Method});
  set(single(Kind::Keyword, keywords::kTextPathSide), {Side});
  set(single(Kind::Keyword, keywords::kTextPathSpacing), {Spacing});
  set(single(Kind::Keyword, keywords::kTimelineBegin), {Timelinebegin});
  set(single(Kind::Keyword, keywords::kTransferFunctionType), {TypeFeFunc});
  set(single(Kind::Keyword, keywords::kTrueFalseUndefined), {
      AriaExpanded, AriaGrabbed, AriaHidden, AriaSelected});
  set(single(Kind::Keyword, keywords::kTurbulenceType), {TypeFeTurbulence});
  set(single(Kind::Keyword, keywords::kUnits), {
      ClipPathUnits, FilterUnits, GradientUnits, HatchContentUnits, HatchUnits, MaskContentUnits,
      MaskUnits, PatternContentUnits, PatternUnits, PrimitiveUnits});
  set(single(Kind::Keyword, keywords::kVectorEffect), {VectorEffect});
  set(inheritable(Kind::Keyword, keywords::kWritingMode), {WritingMode});
  set(single(Kind::Keyword, keywords::kXLinkActuate), {XLinkActuate});
  set(single(Kind::Keyword, keywords::kXLinkShow), {XLinkShow});
  set(single(Kind::Keyword, keywords::kXLinkType), {XLinkType});
  set(single(Kind::Keyword, keywords::kXmlSpace), {XmlSpace});
  set(single(Kind::Keyword, keywords::kZoomAndPan), {ZoomAndPan});
  set(inheritable(Kind::CssKeyword), {
      ClipRule, ColorInterpolation, ColorInterpolationFilters, ColorRendering, Direction, FillRule,
      ImageRendering, ShapeRendering, StrokeLinecap, StrokeLinejoin, TextRendering, UnicodeBidi,
      Visibility});
  set(single(Kind::Integer), {
      AriaColCount, AriaColIndex, AriaColSpan, AriaLevel, AriaPosInSet, AriaRowCount, AriaRowIndex,
      AriaRowSpan, AriaSetSize, NumOctaves, Tabindex, TargetX, TargetY});
  set(list(Kind::Integer, Separator::Space), {Panose1});
  set(single(Kind::Number), {
      AccentHeight, Alphabetic, Amplitude, Ascent, Azimuth, Bias, CapHeight, DXFeDropShadow,
      DXFeOffset, DXGlyphRef, DYFeDropShadow, DYFeOffset, Descent, DiffuseConstant, Divisor,
      Elevation, Exponent, Hanging, HorizAdvX, HorizOriginX, HorizOriginY, Ideographic, Intercept,
      K, K1, K2, K3, K4, LimitingConeAngle, Mathematical, OffsetFe, OverlinePosition,
      OverlineThickness, PathLength,
      PointsAtX, PointsAtY, PointsAtZ, Scale, SlopeFe, SlopeFont, SpecularConstant,
      SpecularExponent, Stemh, Stemv, StrikethroughPosition, StrikethroughThickness, SurfaceScale,
      UnderlinePosition, UnderlineThickness, UnitsPerEm, VAlphabetic, VHanging, VIdeographic,
      VMathematical, VertAdvY, VertOriginX, VertOriginY, XFePointLight, XFeSpotLight, XGlyphRef,
      XHeight, YFePointLight, YFeSpotLight, YGlyphRef, ZFe});
  set(list(Kind::Number, Separator::CommaWsp), {
      Bbox, KernelMatrix, RotateText, TableValues, ValuesFeColorMatrix});
  set(list(Kind::Number, Separator::Semicolon), {KeyPoints, KeyTimes});
  set(inheritable(Kind::Number), {StrokeMiterlimit});
  set(single(Kind::Number, keywords::kRotate), {RotateAnimate});
  set(single(Kind::ExactNumber), {AriaValueMax, AriaValueMin, AriaValueNow, Seed});
  set(single(Kind::RepeatCount, keywords::kRepeatCount), {RepeatCount});
  set(single(Kind::Opacity), {SolidOpacity});
  set(inheritable(Kind::Opacity), {FillOpacity, FloodOpacity, Opacity, StopOpacity, StrokeOpacity});
  set(single(Kind::NumberOptionalNumber), {
      BaseFrequency, FilterRes, KernelUnitLength, Order, Radius, StdDeviationFeDropShadow,
      StdDeviationFeGaussianBlur});
  set(single(Kind::NumberOrPercentage), {OffsetHatchPath, OffsetStop});
  set(single(Kind::Angle), {RotateHatch});
  set(single(Kind::Orient, keywords::kOrient), {Orient});
  set(single(Kind::Length), {FR, FX, FY});
  set(list(Kind::Length, Separator::CommaWsp), {
      DXAltGlyph, DXTSpan, DXText, DYAltGlyph, DYGlyphRef, DYTSpan, DYText});
  set(single(Kind::LengthPercentage), {
      CXGeometry, CXRadialGradient, CYGeometry, CYRadialGradient, HeightFe, HeightFilter,
      HeightForeignObject, HeightImage, HeightMask, HeightPattern, HeightRect, HeightSvg,
      HeightSymbol, HeightUse, Pitch, RGeometry, RRadialGradient, StartOffset, WidthFe, WidthFilter,
      WidthForeignObject, WidthImage, WidthMask, WidthPattern, WidthRect, WidthSvg, WidthSymbol,
      WidthUse, X1Line, X1LinearGradient, X2Line, X2LinearGradient, XCursor, XFe, XFilter,
      XGeometry, XHatch, XMask, XPattern, Y1Line, Y1LinearGradient, Y2Line, Y2LinearGradient,
      YCursor, YFe, YFilter, YGeometry, YHatch, YMask, YPattern});
  set(list(Kind::LengthPercentage, Separator::CommaWsp), {
      XAltGlyph, XTRef, XText, YAltGlyph, YTRef, YText});
  set(inheritable(Kind::LengthPercentage), {StrokeDashoffset, StrokeWidth});
  set(single(Kind::LengthOrAuto, keywords::kLengthOrAuto), {RX, RY});
  // Renderers take no keyword in `refX` and `refY`: `refX="center"` is 0.
  set(single(Kind::LengthOrNumber), {MarkerHeight, MarkerWidth, RefX, RefY, TextLength});
  set(single(Kind::ViewBox), {ViewBox});
  set(single(Kind::PreserveAspectRatio), {PreserveAspectRatio});
  set(single(Kind::SVGTransformList), {GradientTransform, PatternTransform});
  set(inheritable(Kind::SVGTransformList), {Transform});
  set(single(Kind::Position), {TransformOrigin});
  set(single(Kind::Path), {D, Path});
  set(single(Kind::Points), {Points});
  set(single(Kind::ClockValue, keywords::kDur), {Dur});
  set(single(Kind::ClockValue, keywords::kMinMax), {Max, Min});
  set(single(Kind::ClockValue, keywords::kRepeatDur), {RepeatDur});
  set(list(Kind::TimingValue, Separator::Semicolon), {Begin, End});
  set(list(Kind::KeySpline, Separator::Semicolon), {KeySplines});
  set(single(Kind::Style), {Style});
  set(single(Kind::MediaQueryList), {Media});
  set(inheritable(Kind::BaselineShift), {BaselineShift});
  set(inheritable(Kind::Clip), {Clip});
  set(inheritable(Kind::ClipPath), {ClipPath});
  set(inheritable(Kind::Color), {Color, FloodColor, LightingColor, StopColor});
  set(inheritable(Kind::ColorProfile), {ColorProfile});
  set(inheritable(Kind::Cursor), {Cursor});
  set(inheritable(Kind::Display), {Display});
  set(inheritable(Kind::EnableBackground), {EnableBackground});
  set(inheritable(Kind::Filter), {Filter});
  set(inheritable(Kind::Font), {Font});
  set(inheritable(Kind::FontFamily), {FontFamily});
  set(inheritable(Kind::FontSize), {FontSize});
  set(inheritable(Kind::FontSizeAdjust), {FontSizeAdjust});
  set(inheritable(Kind::FontStretch), {FontStretch});
  set(inheritable(Kind::FontStyle), {FontStyle});
  set(inheritable(Kind::FontVariant), {FontVariant});
  set(inheritable(Kind::FontWeight), {FontWeight});
  set(inheritable(Kind::GlyphOrientationHorizontal), {GlyphOrientationHorizontal});
  set(inheritable(Kind::GlyphOrientationVertical), {GlyphOrientationVertical});
  set(inheritable(Kind::Kerning), {Kerning});
  set(inheritable(Kind::Marker), {Marker, MarkerEnd, MarkerMid, MarkerStart});
  set(inheritable(Kind::Mask), {Mask});
  set(inheritable(Kind::Overflow), {Overflow});
  set(single(Kind::Paint), {SolidColor});
  set(inheritable(Kind::Paint), {Fill, Stroke});
  set(inheritable(Kind::PaintOrder), {PaintOrder});
  set(inheritable(Kind::StrokeDasharray), {StrokeDasharray});
  set(inheritable(Kind::TextDecoration), {TextDecoration});
  set(inheritable(Kind::TextSpacing), {LetterSpacing, WordSpacing});

  // What some attributes read otherwise than the rest of their kind, once each has its type.
  const auto refine = [&table]<typename T>(T ContentType::*field, T value,
                                           std::initializer_list<AttrId> ids) {
    // Writes through a pointer to member, so the rest of the entry stays as `set` left it. `T` is
    // deduced from both the field and the value, so a value of another type than the field does
    // not compile. Two calls for the same field and id would leave the later value.
    for (const AttrId id : ids) table[index_of(id)].*field = value;
  };
  // A CSS property, though it takes no `inherit` here.
  refine(&ContentType::css_keywords, true, {VectorEffect});
  // An id may be listed here only if its kind is `Number` or `Orient`; the `static_assert` below
  // stops the build for any other. `Seed`, say, is an `ExactNumber` and would be refused, and so
  // would `RotateHatch`, which is an `Angle`.
  refine(&ContentType::numbers, NumberReading::EveryDigit, {
      Azimuth, Elevation, LimitingConeAngle, Orient, PathLength, RotateAnimate, RotateText,
      ValuesFeColorMatrix});
  // These are the two number lists that `set` separates by semicolons.
  refine(&ContentType::numbers, NumberReading::Timing, {KeyPoints, KeyTimes});
  // The choice is made for each element: an empty `width` is `Zero` on an image or a `use`,
  // `Meaningful` on an `svg` further down, and gets no entry in these calls on a `rect`. Adding an
  // element means naming its own id.
  refine(&ContentType::empty, EmptyValue::Zero, {
      RX, RY, WidthImage, HeightImage, WidthUse, HeightUse, XFe, YFe, WidthFe, HeightFe, Divisor,
      TargetX, TargetY, FX, FY, PathLength});
  // `From` and `To` are given no type by any `set`, yet they can be refined, since every id has a
  // slot in the table from the start.
  refine(&ContentType::empty, EmptyValue::Meaningful, {Begin, From, To});
  // librsvg draws nothing of a line, a text, a `use`, an image or a nested `svg` once one of these
  // is empty, and refuses the whole document for an empty `xml:space`, or an empty `viewBox` or
  // `preserveAspectRatio` on a root without a size.
  refine(&ContentType::empty, EmptyValue::Meaningful, {
      X1Line, Y1Line, X2Line, Y2Line, XText, YText, DXText, DYText, XGeometry, YGeometry, ViewBox,
      PreserveAspectRatio, XmlSpace});
  // librsvg draws a gradient otherwise once one of these is empty, and resvg draws nothing of a
  // `use` or a `tref` whose `xlink:href` is empty beside an `href`.
  refine(&ContentType::empty, EmptyValue::Meaningful, {
      OffsetStop, GradientUnits, SpreadMethod, Href, XLinkHref});
  // resvg draws a nested `svg` at another size with an empty `width` or `height`, clips a marker
  // otherwise with an empty `overflow`, and applies no sheet whose `type` is empty.
  refine(&ContentType::empty, EmptyValue::Meaningful, {WidthSvg, HeightSvg, Overflow, TypeStyle});
  // These ids do double duty. Each gets the value in its own entry, and the local name of its row
  // also goes into `kMeaningfulByName`, which covers attributes that reach `empty_value` under
  // another id. Adding an id here extends that list with no further edit.
  refine(&ContentType::empty, EmptyValue::MeaningfulByName, {
      RequiredExtensions, RequiredFeatures, SystemLanguage, Download, CrossOrigin, Lang, XmlLang,
      KeyPoints});
  // In SVG a gradient or pattern takes an attribute it lacks from the one it links to. Dropping an
  // empty transform could thus bring the linked element's transform into force, so it is neither
  // plainly absent nor meaningful on every element. `Transform` itself has no such link and is not
  // listed.
  refine(&ContentType::empty, EmptyValue::HidesLink, {GradientTransform, PatternTransform});
  // clang-format on
  // resvg draws an empty property that descendants inherit as its initial value, not the parent's:
  // `<g fill="red"><rect fill=""/></g>` is black there.
  for (const AttrRow& row : kAttrTable) {
    // A reference, so that the assignment below changes the table and not a copy.
    ContentType& type = table[index_of(row.id)];
    // Only entries still `Absent` are raised, so whatever `refine` chose for an inherited property
    // stands. The flag comes from the attribute's row, not from `ContentType::inheritable`. The
    // loop has to follow the `set` calls, as they would overwrite its result.
    if (intersects(row.flags, AttrFlags::Inheritable) && type.empty == EmptyValue::Absent)
      type.empty = EmptyValue::Meaningful;
  }
  return table;
}

// Being `constexpr`, the table can feed the `static_assert` and the array size below, and a
// mistake such as an index out of range in `make_table` fails the build instead of the program.
constexpr std::array<ContentType, kAttrCount + 1> kTable = make_table();

// Every entry must either read numbers as `Shortest` or be of kind `Number` or `Orient`.
// `KeyTimes` passes as a `Number` list with `Timing`, and `Orient` passes by its own kind with
// `EveryDigit`. A new kind that needs another reading has to be added to this condition.
static_assert(std::ranges::all_of(kTable,
                                  [](const ContentType& type) {
                                    return type.numbers == NumberReading::Shortest ||
                                           type.kind == Kind::Number || type.kind == Kind::Orient;
                                  }),
              "a way of reading numbers is given only to numbers");

/// The local names of the attributes whose empty value means something wherever it is written.
constexpr auto kMeaningfulByName = [] {
  // Has to be usable in a constant expression, because its count becomes a template argument in
  // the array type below.
  constexpr auto kIsMeaningful = [](const AttrRow& row) {
    return kTable[index_of(row.id)].empty == EmptyValue::MeaningfulByName;
  };
  // Sized by the same predicate over the same rows as the loop that fills it, so `at` ends exactly
  // at the size and no slot stays blank. If the two conditions drifted apart, the build would fail
  // on an overrun, or blank names would be left at the end for a search to match.
  std::array<std::string_view, std::ranges::count_if(kAttrTable, kIsMeaningful)> names;
  std::size_t at = 0;
  for (const AttrRow& row : kAttrTable) {
    // Rows that share a local name are each added. The repeat changes no answer, since the search
    // asks only whether a name is present.
    if (kIsMeaningful(row)) names[at++] = row.local;
  }
  return names;
}();

}  // namespace

// `kTable` is private to this file, and this is the copy that others can link to. `constinit`
// demands that it be filled before any dynamic initialisation runs, so static objects elsewhere
// may read it in their constructors.
constinit const std::array<ContentType, kAttrCount + 1> detail::kContentTypes = kTable;

// The id decides first and the name only fills in. An attribute whose own entry is `Absent`, but
// whose local name equals that of the `Lang` row, is answered `MeaningfulByName`.
EmptyValue empty_value(AttrId id, std::string_view local_name) {
  const EmptyValue own = content_type(id).empty;
  // A meaning found by id is final: a `Zero` or `HidesLink` entry is returned even if the name is
  // also in the list.
  if (own != EmptyValue::Absent) return own;
  // The comparison is exact, case included, and expects the local name without a prefix, as the
  // list is made from `row.local`. A linear search does for so short a list.
  return std::ranges::find(kMeaningfulByName, local_name) != kMeaningfulByName.end()
             ? EmptyValue::MeaningfulByName
             : EmptyValue::Absent;
}

}  // namespace zuph::collections
