/*
 * Checks the attributes that share their grammar with CSS properties: their accepted forms, their
 * minified and readable output, and what they refuse. Most tests list cases for one helper that
 * also reads its own output again, and a second helper collects refused text. One test gives the
 * same refused values to the CSS declaration parser, so that attributes and declarations agree.
 * The last two edit URLs and colours through visitors and check what is written afterwards.
 */
#include <initializer_list>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "collections/attribute/attr.hpp"
#include "collections/attribute/property_attr.hpp"
#include "collections/attribute/references.hpp"

namespace zuph::collections {
namespace {

// `readable` defaults to `minified`, so a case gives a third text only where the two forms differ.
// Members must keep this order, because the default reads the member before it.
struct Case {
  std::string_view text;
  std::string_view minified;
  /// Where it differs from the minified form.
  std::string_view readable = minified;
};

std::string minified(const Attr& attr) {
  std::string out;
  css::Printer printer(out, true);
  attr.write_value(printer);
  return out;
}

/// Also checks that what is written reads back, and is then written the same. The readable form
/// quotes its URLs, which the grammar refuses, so one with a URL is not read again.
void expect_written(AttrId id, std::initializer_list<Case> cases) {
  parse::Arena arena;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text);
    // Source, minified and readable text must all lead to the same minified output, which proves
    // that neither form changes the value.
    for (const std::string_view text : {test.text, test.minified, test.readable}) {
      // Only a readable text with a quoted URL is skipped. The source and the minified form are
      // still read, since URLs there are unquoted.
      if (text == test.readable && text.find("url(\"") != std::string_view::npos) continue;
      const Attr attr = Attr::parse(id, text, arena);
      EXPECT_FALSE(attr.is_unparsed()) << text;
      EXPECT_EQ(minified(attr), test.minified);
    }
    // The readable form is taken from the source text alone; the loop above covers reading it
    // again.
    EXPECT_EQ(Attr::parse(id, test.text, arena).to_value_string(), test.readable);
  }
}

// Leaving out the third member makes all three texts the same, so the value must be stable in the
// readable form too, not just when minified.
void expect_unchanged(AttrId id, std::initializer_list<std::string_view> texts) {
  for (const std::string_view text : texts) expect_written(id, {{text, text}});
}

// Checks only that the parser gives up on the text; what is then written is not compared here.
void expect_refused(AttrId id, std::initializer_list<std::string_view> texts) {
  parse::Arena arena;
  for (const std::string_view text : texts) {
    EXPECT_TRUE(Attr::parse(id, text, arena).is_unparsed()) << text;
  }
}

// clang-format off
TEST(Presentation, FontFamilyDropsNeedlessQuotesAndSpaces) {
  // Quotes go when the name still reads the same without them, and a comma or quote inside the
  // name is escaped instead. `\44` is the hexadecimal escape for `D`. A string left open at the
  // end of the text is accepted, as in `'Arial`.
  expect_written(AttrId::FontFamily, {
      {"Arial , SERIF,'Times New Roman'", "Arial,serif,Times New Roman"},
      {"Times   New\tRoman Bold", "Times New Roman Bold"},
      {"A B/**/C \\44", "A B C D"},
      {R"(a\,b, c)", R"(a\,b,c)"},
      {"'A, B',C", R"(A\, B,C)"},
      {R"('A"B')", R"(A\"B)"},
      {"'Arial", "Arial"},
      {R"(a\))", R"(a\))"},
      {"'inherit)", "\"inherit)\""},
  });
  // One empty item, `inherit` in any position or case, or text beside a quoted name refuses the
  // whole list.
  expect_refused(AttrId::FontFamily, {
      "Arial,", "Arial, ", ",Arial", "Arial,,serif", "Arial, ,serif", "inherit, serif", "serif, inherit", "inHerit,a", "12px",
      "Arial 'x'",
      "'a' 'b'", "Serif Display"});
}

TEST(Presentation, FontFamilyKeepsQuotesThatMatter) {
  // Without quotes `serif` would become the generic family, `Inherit` a keyword and the double
  // space a single one. A part that begins with a digit, as in `Font 2`, is not an identifier, and
  // outer spaces would be lost.
  expect_unchanged(AttrId::FontFamily, {
      R"("serif")", R"("Inherit")", R"("a  b")", R"("Font 2")", R"("Emoji One")",
      R"(" Arial")", R"("Arial ")"});
}

TEST(Presentation, FontLonghands) {
  // Numbers are the shorter spelling, so `bold` becomes 700 when minified but keeps its word in
  // the readable form.
  expect_written(AttrId::FontWeight, {{"BOLD", "700", "bold"}, {"normal", "400", "normal"}});
  expect_unchanged(AttrId::FontWeight, {"lighter"});
  expect_refused(AttrId::FontWeight, {"bold 2", ""});
  // A percentage is shorter, but renderers that follow SVG 1.1 draw it as `normal`.
  expect_written(AttrId::FontStretch, {
      {"extra-condensed", "extra-condensed"}, {"Semi-Expanded", "semi-expanded"}, {"75.0%", "75%"}});
  // 14deg is the default angle of `oblique`, so it is dropped. Other angles stay, with radians
  // turned into degrees. A bare 10 is refused because an angle needs its unit.
  expect_written(AttrId::FontStyle, {
      {"oblique 14deg", "oblique"}, {"oblique 1rad", "oblique 57.2958deg"}, {"Italic", "italic"}});
  expect_refused(AttrId::FontStyle, {"oblique 10", "italic 10deg"});
  expect_written(AttrId::FontSize, {{"12", "12px"}, {"0em", "0"}, {"XXX-large", "xxx-large"}});
  // Plain numbers only, written with six significant digits: 123456789 becomes 123457000. Spaces
  // around `none` are accepted but another letter case is not.
  expect_written(AttrId::FontSizeAdjust, {
      {"0.5", ".5"}, {"+2", "2"}, {"123456789", "123457000"}, {" none ", "none"}});
  expect_refused(AttrId::FontSizeAdjust, {"NONE", "0.5px", "5%", "1em", "1e40", ""});
}

TEST(Presentation, FontShorthand) {
  // The words before the size may come in any order and are written as style, variant, weight,
  // stretch. Each `normal` is left out, including a `normal` line height after the slash.
  expect_written(AttrId::Font, {
      {"bold italic 12px/1.5 Arial, sans-serif",
       "italic 700 12px/1.5 Arial,sans-serif", "italic bold 12px / 1.5 Arial, sans-serif"},
      {"normal normal normal normal 12px/normal serif", "12px serif"},
      {"condensed 300 normal small-caps 50%/2em 'A B'",
       "small-caps 300 condensed 50%/2em A B", "small-caps 300 condensed 50% / 2em A B"},
  });
  // Size and family are both required. At most four words may precede the size, so the five in the
  // `normal normal italic normal normal` case are refused, and the same property may not be set
  // twice.
  expect_refused(AttrId::Font, {
      "12px", "bold", "caption", "12px/ serif", "12px serif,", "12px inherit", "bold bold 1px a",
      "normal normal italic normal normal 12px serif", "12px Serif Display"});
}

TEST(Presentation, FontVariant) {
  expect_unchanged(AttrId::FontVariant, {
      "normal", "none", "ruby", "no-common-ligatures titling-caps",
      "common-ligatures all-small-caps oldstyle-nums jis90 super unicode"});
  // The output has a fixed order, whatever the source order was.
  expect_written(AttrId::FontVariant, {
      {"emoji  sub", "sub emoji"}, {"lining-nums small-caps ruby", "small-caps lining-nums ruby"}});
  // `normal` and `none` must stand alone, and two values of one group, such as `sub` and `super`,
  // conflict. Source order matters for some words: `ruby lining-nums` is refused, though both
  // words pass above with `ruby` last.
  expect_refused(AttrId::FontVariant, {
      "normal small-caps", "small-caps none", "small-caps petite-caps", "sub super", "sub ruby",
      "small-caps common-ligatures", "ruby lining-nums", "jis78 full-width", "sub,text", "Sub",
      "", " "});
}

TEST(Presentation, TextSpacingAndBaseline) {
  // Kerning drops `px` because its bare number is already a length in pixels. Letter spacing below
  // does the opposite and gives a bare 2 its unit.
  expect_written(AttrId::Kerning, {{"auto", "auto"}, {"-0.25px", "-.25"}, {"3EM", "3em"}, {"5%", "5%"}});
  expect_refused(AttrId::Kerning, {"AUTO", ""});
  expect_written(AttrId::LetterSpacing, {{"2", "2px"}, {"0px", "0"}, {"Normal", "normal"}});
  expect_refused(AttrId::WordSpacing, {"10%"});
  // `baseline` means no shift, so it becomes the shorter 0.
  expect_written(AttrId::BaselineShift, {
      {"baseline", "0"}, {"super", "super"}, {"5", "5px"}, {"0em", "0"}, {"0.5%", ".5%"}});
  expect_refused(AttrId::BaselineShift, {"Sub", "sub 1", "subs", "calc(5px)"});
  // The angle keeps its unit even at zero, so `-0` is written `0deg`. `auto` belongs to the
  // vertical property only, as the next case shows.
  expect_written(AttrId::GlyphOrientationVertical, {
      {"auto", "auto"}, {"90", "90deg"}, {"-0", "0deg"}, {"1rad", "57.2958deg"}, {"0.25turn", ".25turn"}});
  expect_refused(AttrId::GlyphOrientationHorizontal, {"auto", "90 deg"});
}

TEST(Presentation, TextDecoration) {
  // `solid`, `currentColor` and `auto` are the initial values and are dropped. What remains is
  // written as lines, thickness, style, colour, and the bare thickness 2 gains `px`.
  expect_written(AttrId::TextDecoration, {
      {"underline solid currentColor auto", "underline"},
      {"#f00 wavy 2 line-through underline", "underline line-through 2px wavy red"},
      {"from-font spelling-error", "spelling-error from-font"},
      {"None", "none"},
  });
  // Several lines must stand next to each other, so a colour between two of them refuses the
  // value. `none` and `spelling-error` do not combine with other lines, and a style needs a line
  // to apply to.
  expect_refused(AttrId::TextDecoration, {
      "underline none", "underline spelling-error", "underline red overline", "red blue",
      "none underline", "none none", "underline underline", "spelling-error underline", "none red",
      "wavy"});
}

TEST(Presentation, PaintOrder) {
  // Layers left out follow in the order fill, stroke, markers, so `markers` means `markers fill
  // stroke`. If the result is that default order, it is written `normal`.
  expect_written(AttrId::PaintOrder, {
      {"fill", "normal"}, {"stroke", "stroke fill markers"}, {"markers", "markers fill stroke"},
      {"markers  stroke", "markers stroke fill"}, {"fill markers", "fill markers stroke"}});
  expect_refused(AttrId::PaintOrder, {
      "fill fill", "stroke fill markers stroke", "fill foo", "normal fill", "fill,stroke", "Fill", ""});
}

TEST(Presentation, ClipBackgroundAndProfile) {
  // Commas and spaces both separate the four numbers, and commas are written. The name must be in
  // lower case and touch its parenthesis, which has to be closed with nothing after it.
  expect_written(AttrId::Clip, {{"auto", "auto"}, {"rect(,0.5, 2 3,4 )", "rect(.5,2,3,4)"}});
  expect_refused(AttrId::Clip, {
      "RECT(1,2,3,4)", "rect (1,2,3,4)", "rect(1,2,3)", "rect(1,2,3,4", "rect(1,2,3,4),",
      "rect(1px,2,3,4)", "rect(auto,0,0,0)", "rect(1,,2,3,4)", "rect\u00d7"});
  // `0.5-2` is two numbers, since a sign starts a new one. Either no numbers or exactly four may
  // follow `new`, and commas are refused.
  expect_written(AttrId::EnableBackground, {
      {"new ", "new"}, {"new 0.5-2 100.0 4", "new .5 -2 100 4"}, {"accumulate", "accumulate"}});
  expect_refused(AttrId::EnableBackground, {
      "new 0 0 1", "new 0,0,1,1", "new0 0 1 1", "new 0 0 1 1 5", "new x", "Accumulate"});
  // Only `sRGB` is put into its usual spelling and trimmed. Other values are kept as text, losing
  // the space in front but not the one behind.
  expect_written(AttrId::ColorProfile, {
      {"SRGB ", "sRGB"}, {"AUTO", "AUTO"}, {" url(#p) ", "url(#p) "}});
  expect_refused(AttrId::ColorProfile, {"sRGB x", "auto x"});
}

TEST(Presentation, DisplayAndOverflow) {
  expect_unchanged(AttrId::Display, {
      "none", "inline", "run-in", "table-cell", "list-item", "inline list-item", "block ruby",
      "inline flow-root list-item", "-ms-inline-flexbox", "-webkit-box"});
  // An outer and an inner type are merged into the shortest single keyword with the same meaning,
  // in whichever order they came: `flow-root INLINE` becomes `inline-block`.
  expect_written(AttrId::Display, {
      {"block flow", "block"}, {"flow-root INLINE", "inline-block"}, {"block flex", "flex"},
      {"inline ruby", "ruby"}, {"-moz-box inline", "-moz-inline-box"}});
  // Two outer types conflict, and `list-item` cannot be joined to a flex container.
  expect_refused(AttrId::Display, {"marker", "flex list-item", "block inline", "none block", ""});
  // Two equal axes shrink to one keyword; different ones keep their order.
  expect_written(AttrId::Overflow, {{"auto auto", "auto"}, {"hidden  visible", "hidden visible"}});
  expect_refused(AttrId::Overflow, {"auto x", "auto auto auto"});
}

// Renderers refuse these in an attribute as in a declaration, so the inherited value shows.
TEST(Presentation, RefusesWhatThePropertyForbids) {
  const struct {
    AttrId id;
    std::initializer_list<std::string_view> refused;
  } cases[] = {
      {AttrId::StrokeWidth, {"-20", "-1%"}},
      {AttrId::StrokeDasharray, {"5 -1", "-5"}},
      {AttrId::StrokeLinejoin, {"arcs", "miter-clip"}},
      {AttrId::StrokeMiterlimit, {"0.5", "0", "-2"}},
      {AttrId::FontSize, {"-10", "-1em"}},
      {AttrId::FontWeight, {"0", "1001", "1200"}},
      {AttrId::FontStyle, {"oblique 100deg", "oblique -91deg"}},
      {AttrId::FontFamily, {"default", "unset", "revert", "INHERIT", "''", "serif, initial"}},
      {AttrId::Font, {"12px ''"}},
      {AttrId::Font, {"oblique 100deg 12px serif", "0 12px serif"}},
  };
  parse::Arena arena;
  for (const auto& [id, refused] : cases) {
    expect_refused(id, refused);
    for (const std::string_view text : refused) {
      // Builds a declaration from the attribute's own property name, so both parsers judge the
      // same value.
      const std::string declaration = std::string(css::name_of(to_property_id(id))) + ":" + std::string(text);
      const auto block = css::parse_css<css::DeclarationBlock>(declaration, arena);
      // Stops here on failure because the next line dereferences the block.
      ASSERT_TRUE(block) << declaration;
      // A declaration whose value breaks its grammar is still parsed, but holds raw tokens. A null
      // pointer here would mean that CSS accepted what the attribute refuses.
      EXPECT_NE(block->normal.at(0).tokens(), nullptr) << declaration;
    }
  }
  // The accepted side of the limits above: a dash offset may be negative, a miter limit starts at
  // 1, and weights run from 1 to 1000 inclusive.
  expect_unchanged(AttrId::StrokeDashoffset, {"-5"});
  expect_unchanged(AttrId::StrokeMiterlimit, {"1"});
  expect_unchanged(AttrId::FontWeight, {"1", "1000"});
  expect_unchanged(AttrId::StrokeLinejoin, {"bevel"});
}

TEST(Presentation, PaintAndMarkers) {
  for (const AttrId id : {AttrId::Fill, AttrId::Stroke}) {
    // A fallback may follow the reference without a space, but one is written between them. The
    // fallback `none` is kept, not dropped as redundant.
    expect_written(id, {
        {"url(#g) white", "url(#g) #fff", R"(url("#g") #fff)"},
        {"url(#g)NONE", "url(#g) none", R"(url("#g") none)"},
        {"url(a.svg#g)", "url(a.svg#g)", R"(url("a.svg#g"))"},
    });
  }
  expect_written(AttrId::MarkerStart, {{"url( #m )", "url(#m)", R"(url("#m"))"}});
}

TEST(Presentation, Filter) {
  // Arguments equal to the default vanish, leaving `grayscale()`. In `drop-shadow` the colour may
  // come first but is written last, bare numbers become pixels, and a zero blur and `currentcolor`
  // are dropped.
  expect_written(AttrId::Filter, {
      {"url( #a )", "url(#a)", R"(url("#a"))"},
      {"url(#a) SEPIA(0.5) url(#b)", "url(#a)sepia(.5)url(#b)", R"(url("#a") sepia(.5) url("#b"))"},
      {"grayscale(100%) blur(0) hue-rotate(0)", "grayscale()blur()hue-rotate()", "grayscale() blur() hue-rotate()"},
      {"invert(1%)", "invert(1%)"},
      {"drop-shadow(#f00 1 2 3)", "drop-shadow(1px 2px 3px red)"},
      {"drop-shadow(1px 0 0 currentcolor)", "drop-shadow(1px 0)"},
      {"None", "none"},
  });
  // Outside `drop-shadow` a nonzero number needs its unit, so `blur(4)` and `hue-rotate(1)` are
  // refused while 0 passes above. One unknown function refuses the whole list, and a shadow needs
  // two offsets.
  expect_refused(AttrId::Filter, {
      "blur(2px) foo", "blur(1%)", "blur(4)", "url(#a) none", "url(#a),url(#b)", "hue-rotate(1)",
      "drop-shadow(1px)", "drop-shadow(red 1px 1px red)"});
}

TEST(Presentation, ClipPath) {
  expect_unchanged(AttrId::ClipPath, {
      "none", "fill-box", "circle()", "circle(at right 1px top 2px)", "inset(1px 2px 1px 3px)",
      "ellipse(closest-side 1px at 1px 2px)"});
  // Defaults are dropped: a centred position, `border-box`, `nonzero`, `closest-side` radii and
  // zero rounding. The 50% radius of the circle is not its default, so it stays. Four inset sides
  // shrink to two when opposite sides match.
  expect_written(AttrId::ClipPath, {
      {"url( #c )", "url(#c)", R"(url("#c"))"},
      {"circle(50% at center) border-box", "circle(50%)"},
      {"view-box ELLIPSE(closest-side closest-side)", "ellipse() view-box"},
      {"inset(1px 2px 1px 2px round 0 / 0)", "inset(1px 2px)"},
      {"inset(0 round 1px 1px / 2px 3px 4px)", "inset(0 round 1px/2px 3px 4px)", "inset(0 round 1px / 2px 3px 4px)"},
      {"polygon(nonzero,0 0,1 50%)", "polygon(0 0,1px 50%)", "polygon(0 0, 1px 50%)"},
      {"polygon(evenodd,0 0)", "polygon(evenodd,0 0)", "polygon(evenodd, 0 0)"},
  });
  // A reference takes no box beside it, an ellipse needs both radii or none, and the fill rule of
  // a polygon must be followed by a comma.
  expect_refused(AttrId::ClipPath, {
      "url(#c) fill-box", "fill-box circle() fill-box", "ellipse(1px)", "circle(at)", "inset()",
      "polygon(0 0,)", "polygon(evenodd 0 0)", "path('M0 0')"});
}

TEST(Presentation, MaskAndCursor) {
  // A layer made only of initial values is written `none`. A size can only follow a position and a
  // slash, so `0 0` stays in front of `/auto 1px` although it is the default. `repeat no-repeat`
  // becomes `repeat-x`, and two equal boxes become one.
  expect_written(AttrId::Mask, {
      {"url(#a), url(#b)", "url(#a),url(#b)", R"(url("#a"),url("#b"))"},
      {"none left top/auto repeat border-box add match-source", "none"},
      {"alpha exclude no-clip repeat no-repeat", "none repeat-x border-box no-clip exclude alpha"},
      {"fill-box fill-box space round 1px 2px", "none 1px 2px space round fill-box"},
      {"0 0/auto 1px view-box fill-box", "none 0 0/auto 1px view-box fill-box", "none 0 0 / auto 1px view-box fill-box"},
      {"center/cover", "none 50%/cover", "none center / cover"},
  });
  expect_refused(AttrId::Mask, {
      "foo", "url(#a),", "url(#a),,url(#b)", "url(#a) url(#b)", "center/",
      "linear-gradient(red,blue)"});
  // Each image may have a hotspot of two numbers, and the list must end in a keyword. The refused
  // cases below lack the keyword, its comma or the second coordinate.
  expect_written(AttrId::Cursor, {
      {"POINTER", "pointer"},
      {"url(c.svg) 4 4 , url(d),move", "url(c.svg) 4 4,url(d),move", R"(url("c.svg") 4 4, url("d"), move)"},
  });
  expect_refused(AttrId::Cursor, {"url(a)", "url(a) move", "url(a) 4,move", "hand"});
}

TEST(Presentation, TransformOrigin) {
  // Minified output prefers the shorter percentages, 50% for `center` and `0 0` for `top left`,
  // with the horizontal part first. `50% bottom` becomes `bottom` in both forms, since `50% 100%`
  // would be longer.
  expect_written(AttrId::TransformOrigin, {
      {"10 20", "10px 20px"},
      {"center center", "50%", "center"},
      {"top left", "0 0", "left top"},
      {"center right", "100%", "right"},
      {"50% bottom", "bottom"},
      {"center 10px", "50% 10px", "center 10px"},
      {"right 10px", "100% 10px", "right 10px"},
  });
  // The first of two values is horizontal unless both are keywords, so `top 10px` is refused while
  // `right 10px` passes above.
  expect_refused(AttrId::TransformOrigin, {
      "left top 10px", "left 1px top 1px", "top 10px", "left right", "inherit", ""});
}
// clang-format on

TEST(Presentation, AColorProfileOffersItsUrl) {
  parse::Arena arena;
  Attr attr = Attr::parse(AttrId::ColorProfile, "url('#p') ", arena);
  // Looking for a local URL must leave the attribute alone: the next line still finds the source
  // text, quotes and trailing space included.
  EXPECT_TRUE(has_local_url(attr, arena));
  EXPECT_EQ(minified(attr), "url('#p') ");
  // Once the visitor has changed the URL, the source text no longer holds, so the value is written
  // afresh, quoted and without the trailing space.
  visit_urls(attr, arena, [](css::Url& url) { url.text = "#a"; });
  EXPECT_EQ(minified(attr), R"(url("#a"))");
}

TEST(Presentation, FiltersOfferEveryUrlAndColour) {
  parse::Arena arena;
  auto list = css::parse_css<css::FilterList>("url(#a)drop-shadow(0 0 red)url(#b)", arena).value();
  // Removing the first character turns `#a` into `a`. The two references sit on either side of a
  // shadow, so a visit that stopped at the first match would leave `#b` unchanged.
  visit_urls(list, [](css::Url& url) { url.text.remove_prefix(1); });
  // The default colour is the one a shadow leaves out, so `red` disappears from the output, which
  // shows that the visitor changes the list itself and not a copy.
  visit_colors(list, [](css::Color& color) { color = {}; });
  EXPECT_EQ(css::to_string(list, true), "url(a)drop-shadow(0 0)url(b)");
}

}  // namespace
}  // namespace zuph::collections
