/*
 * Checks how attribute text is read and then written back in minified form, one attribute id at a
 * time. Two helpers carry nearly every case: one expects the parser to understand the text and
 * compares what the printer writes, the other expects the attribute to stay unparsed and to write
 * its source text unchanged. Where both are called on one id, together they draw the line between
 * accepted and refused grammar. Two tests walk the whole range of ids instead of naming them, so
 * an attribute added to the tables is exercised without an edit here. An arena is declared ahead
 * of the attributes parsed with it, so it outlives them.
 */
#include <initializer_list>
#include <random>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "collections/attribute/attr.hpp"

namespace zuph::collections {
namespace {

using enum AttrId;

// The `true` selects the minified form. The printer writes into `out`, which is complete only once
// `write_value` has returned.
std::string minified(const Attr& attr) {
  std::string out;
  css::Printer printer(out, true);
  attr.write_value(printer);
  return out;
}

// An accepted input and the exact bytes expected for it. Both members are views, so their
// characters must live through the helper's loop; string literals do.
struct Rewrite {
  std::string_view text;
  std::string_view written;
};

// Both checks are needed. Refused text is written back as it stood, so a case such as `magnify` to
// `magnify` would pass the comparison even if the parser had refused it. An empty `written` is a
// real expectation: the value was understood and prints as nothing.
void expect_written(AttrId id, std::initializer_list<Rewrite> cases) {
  parse::Arena arena;
  for (const auto& [text, written] : cases) {
    const Attr attr = Attr::parse(id, text, arena);
    EXPECT_FALSE(attr.is_unparsed()) << variant_name(id) << ": " << text;
    EXPECT_EQ(minified(attr), written) << variant_name(id) << ": " << text;
  }
}

// Counterpart of `expect_written` for refused text: the attribute must report itself unparsed and
// still lose nothing, outer white space, comments and letter case included.
void expect_verbatim(AttrId id, std::initializer_list<std::string_view> texts) {
  parse::Arena arena;
  for (const std::string_view text : texts) {
    const Attr attr = Attr::parse(id, text, arena);
    EXPECT_TRUE(attr.is_unparsed()) << variant_name(id) << ": " << text;
    EXPECT_EQ(minified(attr), text);
  }
}

TEST(AttrText, TextIsKeptAsItIs) {
  // Empty text is a value here and counts as parsed, while `Unknown` below writes the same bytes
  // back but counts as unparsed.
  expect_written(AriaLabel, {{"  a  b ", "  a  b "}, {"", ""}});
  expect_written(XLinkHref, {{" #a", " #a"}});
  expect_verbatim(Unknown, {" 1.0 ", ""});
}

// Renderers look SVG's own keywords up as the whole text: `spreadMethod=" reflect"` is `pad`.
TEST(AttrText, KeywordsAreWholeWordsInTheirOwnCase) {
  expect_written(ZoomAndPan, {{"magnify", "magnify"}});
  // One space on either side, another letter case or a trailing `.` is enough to refuse a keyword.
  // The last entry is padded with U+00A0 and U+3000, which must not be trimmed as though they were
  // ASCII spaces.
  expect_verbatim(ZoomAndPan, {"Magnify", " magnify", "magnify ", " zoom ", "magnify.", "magnify;",
                               "magnify disable", "", "×", "\u00a0disable\u3000"});
  for (const AttrId id : {SpreadMethod, GradientUnits, PatternContentUnits, LengthAdjust,
                          TypeFeColorMatrix, OperatorFeComposite, Mode, StitchTiles,
                          XChannelSelector, EdgeModeFeConvolveMatrix, Method, Orient}) {
    // `front()` needs a non-empty keyword list, so an id may join this loop only if its content
    // type names at least one keyword.
    const std::string_view keyword = content_type(id).keywords.front();
    // The padded strings need storage of their own because `expect_verbatim` takes views.
    const std::string padded[] = {" " + std::string(keyword), std::string(keyword) + " ",
                                  "\n" + std::string(keyword)};
    expect_verbatim(id, {padded[0], padded[1], padded[2]});
  }
  expect_verbatim(SpreadMethod, {"REFLECT", "Pad"});
  // Contrast with the loop above: here the spaces around the keyword are accepted and dropped.
  expect_written(VectorEffect, {{" non-scaling-stroke ", "non-scaling-stroke"}});
  expect_verbatim(VectorEffect, {"non-scaling-size", "non-rotation", "fixed-position"});
  expect_written(LengthAdjust, {{"spacingAndGlyphs", "spacingAndGlyphs"}});
  // Keyword sets belong to the attribute id: `lighter` is an operator for `feComposite`, and the
  // morphology operator refuses it.
  expect_written(OperatorFeComposite, {{"lighter", "lighter"}});
  expect_verbatim(OperatorFeMorphology, {"lighter"});
  // A role list collapses runs of spaces and tabs to one space but keeps duplicates, as the second
  // `window` shows. A blank list is valid and empty. One word outside the set, here `doc-toc`,
  // leaves the whole list unparsed.
  expect_written(Role, {{"window  alert\twindow ", "window alert window"}, {" ", ""}});
  expect_verbatim(Role, {"button doc-toc", "button,link", "'button'"});
}

TEST(AttrText, EveryKeywordReadsAndIsWrittenAsItIs) {
  parse::Arena arena;
  for (std::size_t index = 0; index < kAttrCount; ++index) {
    // The cast relies on ids being numbered without gaps from 0 up to `kAttrCount`.
    const auto id = static_cast<AttrId>(index);
    for (const std::string_view keyword : content_type(id).keywords) {
      // Ties the keyword table to the parser and the printer: a keyword listed in the table but
      // not read, or written with another spelling, fails here under its attribute's name.
      const Attr attr = Attr::parse(id, keyword, arena);
      EXPECT_FALSE(attr.is_unparsed()) << variant_name(id) << ": " << keyword;
      EXPECT_EQ(minified(attr), keyword) << variant_name(id);
    }
  }
}

// Some renderers read them case and all, and take `crispedges` for `auto`.
TEST(AttrText, KeywordsOfCssIgnoreCaseAndAreWrittenAsSvgSpellsThem) {
  // A trailing comment is dropped like white space. The output spelling comes from the keyword
  // matched, not from the source, so `CRISPEDGES` still gives `crispEdges`.
  expect_written(ShapeRendering, {{"crispEdges /**/", "crispEdges"},
                                  {"CRISPEDGES", "crispEdges"},
                                  {"geometricprecision", "geometricPrecision"}});
  expect_written(TextRendering, {{"optimizeLegibility", "optimizeLegibility"},
                                 {"OptimizeSpeed", "optimizeSpeed"}});
  expect_written(ColorInterpolationFilters, {{"sRGB", "sRGB"}, {"LINEARrgb", "linearRGB"}});
  expect_written(ColorInterpolation, {{"linearRGB", "linearRGB"}, {"srgb", "sRGB"}});
  expect_written(StrokeLinecap, {{"ROUND", "round"}});
  // `TextRendering` accepts this same keyword above; the image property does not.
  expect_verbatim(ImageRendering, {"optimizeSpeed"});
  // A repeated keyword, a CSS-wide keyword other than `inherit`, a `var()` and empty text are all
  // left as they stand.
  expect_verbatim(StrokeLinecap, {"round round", "initial", "var(--a)", ""});
}

TEST(AttrText, ABlankPresentationAttributeIsNoValue) {
  // Browsers ignore it, so that an inherited value shows: an empty family would override one.
  for (const AttrId id : {FontFamily, FontVariant, Mask, Filter, TextDecoration, Fill, FontSize,
                          Display, Transform, StrokeDasharray, ColorProfile}) {
    // Comments count as blank, even one that is not closed, yet the refused text is written back
    // with its comments intact.
    expect_verbatim(id, {"", " ", "\t\n", "/**/", " /* a */ /*"});
  }
}

TEST(AttrText, InheritIsTheWholeValueOfAPresentationAttribute) {
  parse::Arena arena;
  for (const AttrId id : {Fill, Transform, TextAnchor, FontFamily, StrokeWidth, ColorProfile}) {
    // White space around `inherit` is accepted, but a second word or a comma after it makes the
    // value neither `inherit` nor a list.
    EXPECT_TRUE(Attr::parse(id, " inherit ", arena).is_inherit());
    expect_verbatim(id, {"inherit x", "inherit, serif"});
  }
  // These ids do not take `inherit` at all, so the word stays unparsed instead of becoming the
  // inherited value.
  for (const AttrId id : {TransformOrigin, VectorEffect, GradientTransform, SolidColor, RX}) {
    expect_verbatim(id, {"inherit"});
  }
  expect_verbatim(TextAnchor, {"Inherit"});
  // Guards against matching a prefix: the text begins with `inherit` but is one longer identifier,
  // hence a family name.
  expect_written(FontFamily, {{"inheritance", "inheritance"}});
}

TEST(AttrText, Names) {
  // `_blank` is recognised in lower case only and loses its trailing space. `_Blank` is an
  // ordinary name: its leading space goes, its trailing one stays.
  expect_written(Target, {{"_blank ", "_blank"}, {" _Blank ", "_Blank "}, {"", ""}});
  expect_verbatim(Target, {"_top x"});
  // `sRGB` matches in any case and is written in its usual spelling. Other names may contain
  // spaces, but the keyword followed by more text is refused.
  expect_written(NameColorProfile, {{"SRGB ", "sRGB"}, {"my profile", "my profile"}});
  expect_verbatim(NameColorProfile, {"srgb x"});
  expect_written(In, {{"SourceGraphic", "SourceGraphic"}, {"blur-1", "blur-1"}});
  expect_written(In, {{"SOURCEGRAPHIC", "SOURCEGRAPHIC"}});
  // Outer spaces refuse the value here instead of being trimmed, and so do a leading digit, a
  // second word and empty text.
  expect_verbatim(In, {" SourceGraphic", "SourceGraphic ", " blur", "blur ", "1blur", "a b", ""});
  // A boolean attribute: its own name and empty text mean the same, so the shorter, empty form is
  // written.
  expect_written(AutoFocus, {{"autofocus", ""}, {"", ""}});
  expect_verbatim(AutoFocus, {"1", "a b"});
  expect_written(Ping, {{" 'a  b'  c\\ d ", "'a  b' c\\ d"}, {" ", ""}});
  expect_verbatim(Ping, {"'a'b"});
}

TEST(AttrText, OnlyAsciiWhiteSpaceSeparatesIdsAndClasses) {
  // U+00A0 and U+3000 are ordinary characters of the id, whereas an ASCII space anywhere refuses
  // it.
  expect_written(Id, {{"a", "a"}, {"\u00a0a\u3000b", "\u00a0a\u3000b"}});
  expect_verbatim(Id, {" a\n", "a ", " a", "a b", "", " "});
  // The comma is part of a class name. In the last case the text holds `c` and two backslashes, an
  // escaped backslash, so the two spaces after it still separate and collapse to one.
  expect_written(Class, {{" a \n b,c ", "a b,c"},
                         {"a\u00a0b\u00a0", "a\u00a0b\u00a0"},
                         {"a  'b' c\\\\  d\\", "a 'b' c\\\\ d\\"}});
  // A space inside quotes or after a single backslash might be a separator or part of a name, so
  // the text is left alone instead of being collapsed.
  expect_verbatim(Class, {"'a  b'", "'a'b", "a\\ b"});
}

TEST(AttrText, Numbers) {
  // Plain numbers are written with six significant digits: 0.1234567 becomes .123457 and 1234567
  // becomes 1234570. `1e39` below is refused because it exceeds the largest float, about 3.4e38.
  expect_written(AccentHeight, {{" +0.1234567 ", ".123457"}, {"1234567", "1234570"}});
  expect_verbatim(AccentHeight, {"1.5.5", "1em", "1e39", "1e400", ""});
  // Browsers read these as plain numbers, and take no unit.
  expect_verbatim(XFePointLight, {"20px", "50%"});
  expect_verbatim(DXFeDropShadow, {"6px", "6PX", "6mm", "6q"});
  expect_written(DXFeDropShadow, {{"+06.0", "6"}});
  // All seven digits survive here, where `AccentHeight` would round them to 1234570.
  expect_written(Seed, {{"1234567", "1234567"}});
  expect_written(AriaValueNow, {{"0.1234567", ".1234567"}});
  // The range is that of a signed 32-bit integer: its minimum is accepted and 2147483648, one past
  // its maximum, is refused. A fraction is refused even when it is zero.
  expect_written(Tabindex, {{"+07", "7"}, {"-2147483648", "-2147483648"}});
  expect_verbatim(Tabindex, {"2147483648", "7.0"});
  // A percentage stays a percentage here, while `SolidOpacity` below turns 50% into .5.
  expect_written(OffsetStop, {{"50.0%", "50%"}, {"0.5", ".5"}, {" 50% ", "50%"}});
  expect_verbatim(OffsetStop, {"calc(50%)", "calc(.5)", ".5px", "50 %"});
  expect_written(SolidOpacity, {{"50%", ".5"}});
  // Radians are converted, 180/π giving 57.2958deg, while degrees and turns keep their unit. A
  // bare number stays without one.
  expect_written(Orient, {{"auto-start-reverse", "auto-start-reverse"},
                          {"1rad", "57.2958deg"},
                          {"90.0", "90"},
                          {" 45deg ", "45deg"},
                          {".125turn", ".125turn"}});
  expect_verbatim(Orient, {"calc(45deg)", "45DEG", "45Deg", "AUTO"});
  // White space is accepted around a number but not around the keywords, which must be the whole
  // text.
  expect_written(RotateAnimate, {{"auto-reverse", "auto-reverse"}, {" -0.5 ", "-.5"}});
  expect_verbatim(RotateAnimate, {"5deg", " auto", "auto ", "AUTO"});
  expect_verbatim(RotateHatch, {"0"});
}

TEST(AttrText, AnAngleOrAPathLengthIsWrittenOnlyIfItReadsAlike) {
  // Browsers sum an SVG number's digits in single precision, and turn by the float modulo 360 or
  // lay dashes by it: neither rounding to six digits nor writing the nearest float's digits may
  // change it.
  for (const AttrId id : {Orient, Azimuth, Elevation, LimitingConeAngle, RotateAnimate, RotateText,
                          ValuesFeColorMatrix, PathLength}) {
    // Six digits would turn 1234567 into 1234570, a different angle, so the text is kept. 12345.6
    // on the next line has exactly six digits and may be rewritten.
    expect_verbatim(id, {"99999999999999999999", "1234567", "123456789012", "3.4028235e38"});
    expect_written(id, {{"045.50", "45.5"}, {"+12345.6", "12345.6"}, {"1e2", "100"}});
  }
  expect_written(Orient, {{"1.5e2deg", "150deg"}});
  expect_verbatim(Orient, {"1234567deg", "99999999999999999999grad"});
  // One number that cannot be rewritten keeps the whole list, the harmless 10 included.
  expect_verbatim(RotateText, {"10 1234567"});
  // Elsewhere six digits are as good as the float.
  expect_written(K1, {{"99999999999999999999", "100000000000000000000"}});
}

TEST(AttrText, Lengths) {
  // A pixel length loses its unit and any zero loses its unit or sign. Lengths are not cut to six
  // digits: 1234.567 keeps seven.
  expect_written(WidthRect, {{"05.50px", "5.5"},
                             {"-0", "0"},
                             {"1234.567", "1234.567"},
                             {"2EM", "2em"},
                             {"0em", "0"},
                             {"50%", "50%"},
                             {"calc(1px + 2em)", "calc(1px + 2em)"}});
  expect_verbatim(WidthRect, {"5 px", "5.", "1 2", "1e39", "auto", ""});
  expect_written(FX, {{"5px ", "5"}, {"5%", "5%"}});
  // `calc()` is read for the rectangle's width above but refused here, so the two length grammars
  // must not be merged.
  expect_verbatim(FX, {"1e", "calc(1px + 2em)"});
  expect_written(RX, {{"auto", "auto"}, {"3px", "3"}});
  expect_verbatim(RX, {"Auto"});
  // `px` is kept here although the other lengths drop it, and a bare 5 does not gain it.
  expect_written(RefX, {{"5px", "5px"}, {"5", "5"}, {" 5 ", "5"}});
  expect_verbatim(RefX, {"center", "right", "top", "10%"});
}

TEST(AttrText, Tuples) {
  // A sign can start the next number without a separator: `0-5` is 0 and -5, and `1234.567-0` is
  // 1234.567 and 0, the negative zero losing its sign.
  expect_written(ViewBox,
                 {{"0,0 , 100.0,0.5", "0 0 100 .5"}, {"0-5 1234.567-0", "0 -5 1234.567 0"}});
  // Exactly four numbers are needed, with at most one comma between two and none in front. The
  // third and fourth, width and height, may not be negative.
  expect_verbatim(ViewBox, {"0 0 100", "0 0 1 1 5", ",0 0 1 1", "0,,0 1 1", "0 0 1e39 1",
                            "0 0 100 -1", "0 0 -1 100"});
  // The pair `2 2` is not shortened to `2`. Unlike in `ViewBox`, a sign does not separate numbers,
  // so `2-3` is refused.
  expect_written(Order, {{"2 ", "2"}, {"2 , 3", "2 3"}, {"2 2", "2 2"}});
  expect_verbatim(Order, {"2,,3", "2,", "2-3", "2 x"});
  // `meet` is the default and is dropped, `slice` is kept, and after `none` either word has no
  // effect, so `none slice` becomes `none`.
  expect_written(PreserveAspectRatio, {{"xMidYMid meet", "xMidYMid"},
                                       {"xMinYMax  slice", "xMinYMax slice"},
                                       {"none slice", "none"}});
  expect_verbatim(PreserveAspectRatio, {"defer xMidYMid", "xMidYMid meet slice", "xMidYMid fit"});
}

TEST(AttrText, Lists) {
  // Trailing white space is accepted and a wholly blank list is empty.
  expect_written(XText, {{"1 2px,3em , 4% ", "1 2 3em 4%"}, {"  ", ""}});
  // Renderers refuse a list of lengths that begins with white space, but not one of numbers.
  expect_verbatim(XText, {"1 2,", ",1", "1, ,2", "1,,2", "1-2", "1 a", " 20 60", "\n20"});
  expect_verbatim(DYText, {" 5"});
  expect_written(RotateText, {{" 30 60", "30 60"}});
  expect_written(DXText, {{"1.0 2px", "1 2"}});
  expect_verbatim(DXText, {"1. 2px"});
  expect_written(TableValues, {{"0.1234567,1\n2", ".123457 1 2"}});
  // Only white space separates these integers; the comma in the next case refuses the list.
  expect_written(Panose1, {{"2  11 6", "2 11 6"}});
  expect_verbatim(Panose1, {"2,11"});
  // White space may follow a semicolon or end the list but not precede a semicolon. Empty items
  // and a trailing semicolon are refused.
  expect_written(KeyTimes, {{"0; 0.25 ; 1 ", "0;.25;1"}});
  expect_verbatim(KeyTimes, {"0 ;1", "0;1;", "0; ;1", "0 1", "0;.25;;1", "0;.25; ;1"});
  expect_verbatim(KeyPoints, {"1;;0"});
  // Semicolons separate groups of exactly four numbers, so three numbers or an empty group refuse
  // the whole list.
  expect_written(KeySplines, {{"0,0,1,1; .5 0 .5 1", "0 0 1 1;.5 0 .5 1"}});
  expect_verbatim(KeySplines, {"0 0 1", "0,,0,1,1", "0 0 1 1;;0 0 1 1"});
}

// Renderers refuse `6.` but in timing values, and stop path data there; SVG 1.1 reads it.
TEST(AttrText, ANumberThatEndsInAPointIsReadOnlyInTimingValues) {
  // In each entry a digit is followed by a point with no digit after it, whether at the end,
  // before a space or before a letter. The timing attributes after the loop take the same form and
  // drop the point.
  const std::pair<AttrId, std::string_view> refused[] = {
      {D, "M0 0L10 10L6. 5"},
      {D, "M0 0L5 6.L7 8"},
      {D, "M0 0h1.e1"},
      {Points, "0 0 10 10 6. 5"},
      {Transform, "translate(6. 5)"},
      {PatternTransform, "rotate(6.)"},
      {ViewBox, "0 0 6. 5"},
      {FX, "5."},
      {WidthRect, "5."},
      {DXText, "1. 2px"},
      {RotateText, "6. 5"},
      {AccentHeight, "5."},
      {K1, "1."},
      {StrokeMiterlimit, "4."},
      {StdDeviationFeGaussianBlur, "6. 5"},
      {ValuesFeColorMatrix, "1. 0"},
      {OffsetStop, "1."},
      {Orient, "45."},
      {Clip, "rect(1. 2 3 4)"},
      {KeySplines, "0 0 1. 1"},
  };
  for (const auto& [id, text] : refused) expect_verbatim(id, {text});
  expect_written(Dur, {{"4.", "4"}});
  expect_written(Begin, {{"1.s", "1"}});
  expect_written(RepeatCount, {{"2.", "2"}});
  expect_written(KeyTimes, {{"0;1.", "0;1"}});
  expect_written(KeyPoints, {{"0;1.", "0;1"}});
}

TEST(AttrText, AnimationValuesKeepEmptyItems) {
  // Space after a semicolon is dropped but space before one stays part of an unquoted item. A
  // semicolon inside quotes does not split. An empty item holds a place in the sequence, so it is
  // kept.
  expect_written(ValuesAnimate, {{"red ; blue", "red ;blue"},
                                 {"on;;off", "on;;off"},
                                 {"; a; ", ";a;"},
                                 {"'a; b' ;c", "'a; b';c"}});
  expect_verbatim(ValuesAnimate, {"'a' b;c"});
}

TEST(AttrText, ClockValuesStayWithinSmil) {
  // Seconds are the default unit, so `s` is dropped. Output has a digit before the point, `0.75`
  // instead of `.75`, and no exponent, so `1e-7h` is written out in full. Clock values stay
  // clocks, with one-digit hours padded to two.
  expect_written(Dur, {{"2s", "2"},
                       {".75s", "0.75"},
                       {"1.50min", "1.5min"},
                       {"500ms", "500ms"},
                       {"1e-7h", "0.0000001h"},
                       {"1e21", "1000000000000000000000"},
                       {"0.3333333s", "0.333333"},
                       {"02:30", "02:30"},
                       {"1:02:03.5", "01:02:03.5"},
                       {"120:05:00", "120:05:00"},
                       {"00:00:00.5", "00:00:00.5"},
                       {"00:59.99999", "00:59.99999"},
                       {"media", "media"}});
  expect_verbatim(Dur, {"2 s", "2S", "1:2.5:3", "1.5:30", "1:-5", "1:", "3000000000:00", "1e39"});
  // Renderers read a clock only with two digits a field but the hours, each below 60, and no
  // sign or exponent.
  expect_verbatim(Dur, {"2:30", "1:2:3.5", "120:05", "010:00", "00:9.5", "00:10.", "00:60", "99:00",
                        "00:60:00", "00:00:60", "-00:30", "+00:30", "00:00e0", "00 :00"});
  expect_verbatim(Min, {"indefinite"});
  expect_written(RepeatCount, {{"0.5", ".5"}, {"indefinite", "indefinite"}, {" 10.", "10"}});
  // A count must be above zero, and `1e-50` is too small for single precision to tell from 0.
  expect_verbatim(RepeatCount,
                  {"0", "-1", "1e-50", "10 ", " indefinite", "indefinite ", "INDEFINITE"});
}

TEST(AttrText, TimingValues) {
  // A bare offset loses its `s`, an unsigned offset after an event gains `+`, and `-0s` becomes
  // `+0`. Spaces around a sign go, as does one after an opening parenthesis.
  expect_written(Begin, {{"1s; - 2s ;indefinite", "1;-2;indefinite"},
                         {"click 2s", "click+2"},
                         {"click ;2s", "click;2"},
                         {"a.begin-0.5s", "a.begin-0.5"},
                         {"a.end - 1s", "a.end-1"},
                         {"a.click-0s", "a.click+0"},
                         {"a.repeat( 2)+1s", "a.repeat(2)+1"},
                         {"accessKey(s) + 1s", "accessKey(s)+1"},
                         {"wallclock(2001-01-01T00:00:00Z)", "wallclock(2001-01-01T00:00:00Z)"},
                         {" ", ""}});
  // A space before a semicolon is refused after an offset, though accepted after `click` above. An
  // id with a hyphen stays unparsed, since the hyphen can also be a minus sign.
  expect_verbatim(Begin, {"1s ;2s", "1s;", "fade-in.end", "a.repeat", "a.repeat(2 )", "repeat(2)+",
                          "accessKey(s"});
}

// resvg draws a reference as none unless `url(` is in lower case and the URL is unquoted; librsvg
// reads on past `1e1000` in path data, where Chromium stops; all three stop at other errors.
TEST(AttrText, ReferencesAndPathDataThatRenderersReadOtherwiseAreKept) {
  for (const AttrId id : {Filter, ClipPath, Mask, MarkerStart, MarkerEnd, Fill, Stroke}) {
    expect_verbatim(id, {"URL(#x)", "Url(#x)", "url('#x')", "url( \"#x\" )"});
  }
  expect_verbatim(Fill, {"url('#a') #FFFFFF"});
  // Inside a style, references keep the case and quotes they came with while the rest is minified.
  // The cursor below drops its quotes and lowers the case.
  expect_written(Style, {{"filter:URL(#x)", "filter:URL(#x)"},
                         {"fill:url('#a') ;stroke:RED", "fill:url('#a');stroke:red"}});
  expect_written(Filter, {{"url( #x )", "url(#x)"}});
  expect_written(Cursor, {{"URL('a.cur'), auto", "url(a.cur),auto"}});
  expect_verbatim(D, {"M20 20 L1e1000 30 L50 80 Z", "M20 20L-1e400 0", "M0 0Q1 1 2 2e999x"});
  // Underflow reads as 0, and a letter that `M` already implies is dropped. Text from the first
  // error on is cut, along with an unfinished segment: `L50` lacks its second coordinate.
  expect_written(D, {{"M0 0 L1e-400 5 ", "M0 0 0 5"},
                     {"M 10,10 L 20,20 oops", "M10 10 20 20"},
                     {"M0 0L10 10L50", "M0 0 10 10"},
                     {"M0 0A5 5 0 1", "M0 0"}});
}

TEST(AttrText, ValuesWithGrammarsOfTheirOwn) {
  // One trailing comma is tolerated, but an odd count of numbers or a doubled comma refuses the
  // list.
  expect_written(Points, {{" 10,20 30,40, ", "10 20 30 40"}});
  // Renderers draw none of these.
  expect_verbatim(Points, {"10,20 30,40 M20,20", "10 20 30", "10 20,,30 40"});
  expect_written(Transform, {{"translate(10,20) scale( 2 , 2 )", "translate(10 20)scale(2)"}});
  // Important declarations are written after the normal ones, which is why `opacity` moves in
  // front of `fill`.
  expect_written(Style,
                 {{" fill: #F00 !important; opacity: 0.5;", "opacity:.5;fill:red!important"}});
  expect_written(Media, {{" ", ""}, {"screen, print", "screen,print"}});
  expect_written(Fill, {{"url(#a) #FFFFFF", "url(#a) #fff"}});
  // A bare font size gains `px`, while `Kerning` below loses it.
  expect_written(FontSize, {{"12", "12px"}});
  expect_written(FontFamily, {{"'Times New Roman' , SERIF", "Times New Roman,serif"}});
  expect_written(Kerning, {{"2px", "2"}});
}

// Joins random pieces into texts for every id and checks that writing is stable: once written, a
// value must read back to the same text. The generator keeps its default seed, so runs repeat, but
// changing the pieces or the number of ids changes the texts drawn.
TEST(AttrText, WrittenTextIsWrittenTheSameAgain) {
  // clang-format off
  constexpr std::string_view kPieces[] = {
      " ", " ", " ", ",", ", ", ";", ":", "/", ".", "-", "+", "(", ")", "'", "\"", "\\", "é",
      "0", "1", "-0", "5.", ".5", "59.99999", "999999.5", "1234567", "1e-7", "1e21", "3.4e38",
      "1e-45", "px", "em", "%", "deg", "rad", "s", "ms", "min", "2px", "50%", "-3em", "1rad",
      "calc(1px + 2em)", "calc(-1)", "auto", "none", "normal", "inherit", "INHERIT", "indefinite",
      "left", "top", "center", "new", "rect(", "xMinYMax", "slice", "button", "a", "a.end", "a-b",
      "repeat(2)", "accessKey(a)", "red", "#12345678", "currentcolor", "lab(50 1 2)", "url(#a)",
      "url('a b')", "blur(1px)", "circle()", "serif", "'Emoji One'", "bold", "oblique", "underline",
      "small-caps", "stroke", "inline", "flex", "hidden", "pointer", "M1 2", "l", "z", "rotate(",
      "scale(2)", "translate(1px)", "fill:", "font:", "--a:", "!important", "/**/", "screen",
      "(width:1px)"};
  // clang-format on
  std::minstd_rand random;
  parse::Arena arena;
  for (std::size_t index = 0; index < kAttrCount; ++index) {
    const auto id = static_cast<AttrId>(index);
    for (int round = 0; round < 300; ++round) {
      std::string text;
      // Draws one to five pieces.
      for (auto pieces = 1 + random() % 5; pieces > 0; --pieces) {
        text += kPieces[random() % std::size(kPieces)];
        // Even rounds put a space after each piece. Odd rounds glue them, so that `-` and `.5` can
        // meet as one number and a unit can join the digits before it.
        if (round % 2 == 0) text += ' ';
      }
      // No expected form is known here. A refused text is returned as it stood and must be
      // refused, or at least written, the same way the second time.
      const std::string written = minified(Attr::parse(id, text, arena));
      ASSERT_EQ(minified(Attr::parse(id, written, arena)), written)
          << variant_name(id) << ": " << text;
    }
  }
}

}  // namespace
}  // namespace zuph::collections
