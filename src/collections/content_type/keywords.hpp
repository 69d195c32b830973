/*
 * Holds the words that enumerated SVG, ARIA, XLink and HTML attributes accept, one constant table
 * for each vocabulary. A `ContentType` can carry a table as its `keywords` span; the arrays have
 * static storage, so such a span stays valid for the whole run. Unless a type sets `css_keywords`,
 * the whole text has to equal a word, case included, so the spelling here is exact. `inherit`
 * stands in no table, as `ContentType::inheritable` says separately whether it may be used.
 */
#pragma once

#include <string_view>

/// The words that SVG's own grammars accept, spelt as they are read and written.
namespace zuph::collections::keywords {

// clang-format off
inline constexpr std::string_view kAccumulate[] = {"none", "sum"};
inline constexpr std::string_view kAdditive[] = {"replace", "sum"};
inline constexpr std::string_view kAlignmentBaseline[] = {
    "auto", "baseline", "before-edge", "text-before-edge", "middle", "central", "after-edge",
    "text-after-edge", "ideographic", "alphabetic", "hanging", "mathematical"};
// `matrix` is a transform function but no type here: `animateTransform` takes only these five.
inline constexpr std::string_view kAnimateTransformType[] = {
    "translate", "scale", "rotate", "skewX", "skewY"};
// This is no paint. It says what is left when an animation's active time ends: `freeze` holds the
// last value, `remove` goes back to the base value.
inline constexpr std::string_view kAnimationFill[] = {"freeze", "remove"};
inline constexpr std::string_view kArabicForm[] = {"initial", "medial", "terminal", "isolated"};
inline constexpr std::string_view kAriaAutocomplete[] = {"inline", "list", "both", "none"};
inline constexpr std::string_view kAriaCurrent[] = {
    "page", "step", "location", "date", "time", "true", "false"};
inline constexpr std::string_view kAriaDropEffect[] = {
    "copy", "execute", "link", "move", "none", "popup"};
inline constexpr std::string_view kAriaHasPopup[] = {
    "false", "true", "menu", "listbox", "tree", "grid", "dialog"};
inline constexpr std::string_view kAriaInvalid[] = {"grammar", "false", "spelling", "true"};
inline constexpr std::string_view kAriaLive[] = {"assertive", "off", "polite"};
inline constexpr std::string_view kAriaOrientation[] = {"horizontal", "undefined", "vertical"};
// The attribute takes a list of these, so `additions text` is two words of the table. `all` means
// the same as `additions removals text`.
inline constexpr std::string_view kAriaRelevant[] = {"additions", "all", "removals", "text"};
// `role` takes a list of fallbacks separated by spaces, each item one word. ARIA's abstract roles,
// such as `command`, `landmark`, `roletype` and `widget`, are listed too, though documents are not
// meant to use them.
inline constexpr std::string_view kAriaRole[] = {
    "alert", "alertdialog", "application", "article", "banner", "button", "cell", "checkbox",
    "columnheader", "combobox", "command", "complementary", "composite", "contentinfo",
    "definition", "dialog", "directory", "document", "feed", "figure", "form", "grid", "gridcell",
    "group", "heading", "img", "input", "landmark", "link", "list", "listbox", "listitem", "log",
    "main", "marquee", "math", "menu", "menubar", "menuitem", "menuitemcheckbox", "menuitemradio",
    "navigation", "none", "note", "option", "presentation", "progressbar", "radio", "radiogroup",
    "range", "region", "roletype", "row", "rowgroup", "rowheader", "scrollbar", "search",
    "searchbox", "section", "sectionhead", "select", "separator", "slider", "spinbutton", "status",
    "structure", "switch", "tab", "table", "tablist", "tabpanel", "term", "textbox", "timer",
    "toolbar", "tooltip", "tree", "treegrid", "treeitem", "widget", "window"};
inline constexpr std::string_view kAriaSort[] = {"ascending", "descending", "none", "other"};
inline constexpr std::string_view kAriaTristate[] = {"true", "mixed", "false"};
// Case is mixed within the table, so under a whole-text comparison `css` is no match for `CSS`.
inline constexpr std::string_view kAttributeType[] = {"CSS", "XML", "auto"};
inline constexpr std::string_view kBlendMode[] = {
    "normal", "multiply", "color-burn", "screen", "color-dodge", "hard-light", "overlay",
    "soft-light", "darken", "lighten", "difference", "exclusion", "hue", "saturation", "color",
    "luminosity"};
inline constexpr std::string_view kBoolean[] = {"true", "false"};
inline constexpr std::string_view kCalcMode[] = {"discrete", "linear", "paced", "spline"};
inline constexpr std::string_view kChannelSelector[] = {"R", "G", "B", "A"};
// The word decides how many numbers `values` holds: 20 for `matrix`, one for `saturate` or
// `hueRotate`, none for `luminanceToAlpha`.
inline constexpr std::string_view kColorMatrixType[] = {
    "matrix", "saturate", "hueRotate", "luminanceToAlpha"};
inline constexpr std::string_view kCompositeOperator[] = {
    "over", "in", "out", "atop", "xor", "lighter", "arithmetic"};
inline constexpr std::string_view kCrossOrigin[] = {"anonymous", "use-credentials"};
inline constexpr std::string_view kDominantBaseline[] = {
    "auto", "use-script", "no-change", "reset-size", "ideographic", "alphabetic", "hanging",
    "mathematical", "central", "middle", "text-after-edge", "text-before-edge"};
// These stand in place of a clock value such as `2s`. `kMinMax` has no `indefinite`, and
// `kRepeatCount` and `kRepeatDur` have no `media`, so one shared table would let in words that
// some of these attributes do not take.
inline constexpr std::string_view kDur[] = {"media", "indefinite"};
inline constexpr std::string_view kEdgeMode[] = {"duplicate", "wrap", "mirror", "none"};
// Other text in `in` or `in2` refers to the `result` of an earlier primitive, so case decides the
// meaning: `sourceGraphic` is such a reference and not the source image.
inline constexpr std::string_view kFilterInput[] = {
    "SourceGraphic", "SourceAlpha", "BackgroundImage", "BackgroundAlpha", "FillPaint",
    "StrokePaint"};
inline constexpr std::string_view kLengthAdjust[] = {"spacing", "spacingAndGlyphs"};
inline constexpr std::string_view kLengthOrAuto[] = {"auto"};
inline constexpr std::string_view kLinkType[] = {
    "alternate", "author", "bookmark", "canonical", "compression-dictionary", "dns-prefetch",
    "external", "expect", "help", "icon", "license", "manifest", "me", "modulepreload", "next",
    "nofollow", "noopener", "noreferrer", "opener", "pingback", "preconnect", "prefetch", "preload",
    "prerender", "prev", "privacy-policy", "search", "stylesheet", "tag", "terms-of-service"};
// Kept apart from `kUnits`, which pairs `userSpaceOnUse` with `objectBoundingBox`; a marker scales
// by the stroke width instead.
inline constexpr std::string_view kMarkerUnits[] = {"userSpaceOnUse", "strokeWidth"};
inline constexpr std::string_view kMinMax[] = {"media"};
inline constexpr std::string_view kMorphologyOperator[] = {"erode", "dilate"};
// For a path that runs straight to the right, `auto` turns its markers by 0 degrees, while
// `auto-start-reverse` turns the start marker by 180 and the others by 0.
inline constexpr std::string_view kOrient[] = {"auto", "auto-start-reverse"};
inline constexpr std::string_view kOrientation[] = {"h", "v"};
inline constexpr std::string_view kOrigin[] = {"default"};
inline constexpr std::string_view kPlaybackOrder[] = {"forwardonly", "all"};
// On SVG content `auto` acts as `visiblePainted`, but it stays a word of its own.
inline constexpr std::string_view kPointerEvents[] = {
    "auto", "bounding-box", "visiblePainted", "visibleFill", "visibleStroke", "visible", "painted",
    "fill", "stroke", "all", "none"};
inline constexpr std::string_view kReferrerPolicy[] = {
    "no-referrer", "no-referrer-when-downgrade", "same-origin", "origin", "strict-origin",
    "origin-when-cross-origin", "strict-origin-when-cross-origin", "unsafe-url"};
inline constexpr std::string_view kRenderingIntent[] = {
    "auto", "perceptual", "relative-colorimetric", "saturation", "absolute-colorimetric"};
inline constexpr std::string_view kRepeatCount[] = {"indefinite"};
inline constexpr std::string_view kRepeatDur[] = {"indefinite"};
inline constexpr std::string_view kRestart[] = {"always", "whenNotActive", "never"};
// `auto-reverse` turns the moving element by 180 degrees along the whole path, unlike
// `auto-start-reverse` in `kOrient`, which affects the start marker alone.
inline constexpr std::string_view kRotate[] = {"auto", "auto-reverse"};
inline constexpr std::string_view kSpreadMethod[] = {"pad", "reflect", "repeat"};
inline constexpr std::string_view kStitchTiles[] = {"stitch", "noStitch"};
inline constexpr std::string_view kTarget[] = {"_self", "_parent", "_top", "_blank"};
inline constexpr std::string_view kTextAnchor[] = {"start", "middle", "end"};
inline constexpr std::string_view kTextPathMethod[] = {"align", "stretch"};
inline constexpr std::string_view kTextPathSide[] = {"left", "right"};
inline constexpr std::string_view kTextPathSpacing[] = {"auto", "exact"};
inline constexpr std::string_view kTimelineBegin[] = {"loadend", "loadbegin"};
// The type selects which other attributes count. With `tableValues="0 1"`, an input of 0.25 gives
// 0.25 under `table`, which interpolates, but 0 under `discrete`, which steps at 0.5.
inline constexpr std::string_view kTransferFunctionType[] = {
    "identity", "table", "discrete", "linear", "gamma"};
// Differs from `kBoolean` by `undefined`, with which ARIA says that a state does not apply.
inline constexpr std::string_view kTrueFalseUndefined[] = {"true", "false", "undefined"};
inline constexpr std::string_view kTurbulenceType[] = {"fractalNoise", "turbulence"};
inline constexpr std::string_view kUnits[] = {"userSpaceOnUse", "objectBoundingBox"};
// Renderers know no other effect yet, and ignore the attribute for `non-rotation`.
inline constexpr std::string_view kVectorEffect[] = {"none", "non-scaling-stroke"};
// Old SVG words stand beside those of CSS. `lr-tb`, `rl-tb`, `lr` and `rl` mean `horizontal-tb`,
// while `tb-rl` and `tb` mean `vertical-rl`.
inline constexpr std::string_view kWritingMode[] = {
    "lr-tb", "rl-tb", "tb-rl", "lr", "rl", "tb", "horizontal-tb", "vertical-rl", "vertical-lr",
    "sideways-rl", "sideways-lr"};
inline constexpr std::string_view kXLinkActuate[] = {"onRequest", "onLoad"};
inline constexpr std::string_view kXLinkShow[] = {"new", "replace", "embed", "other", "none"};
inline constexpr std::string_view kXLinkType[] = {"simple"};
// `preserve` keeps the spaces that `default` strips or collapses, so the two can draw the same
// text differently.
inline constexpr std::string_view kXmlSpace[] = {"default", "preserve"};
inline constexpr std::string_view kZoomAndPan[] = {"disable", "magnify"};
// clang-format on

}  // namespace zuph::collections::keywords
