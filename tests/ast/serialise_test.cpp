#include "ast/serialise.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ast/support.hpp"
#include "ast/tag_namespaces.hpp"
#include "ast/tested_spellings.hpp"

namespace zuph::ast {
namespace {

using test::by_id;
using test::expect_round_trips;
using test::load;
using test::text_of;

TEST(Serialise, WritesMarkupWithoutIndentation) {
  expect_round_trips({
      {"<?xml version='1.0'?>\n<!-- a<b -->\n<svg>\n <g>\n  <rect></rect>\n </g><?p?></svg>\n",
       "<?xml version='1.0'?><!-- a<b --><svg><g><rect/></g><?p?></svg>"},
      {"<g> </g>", "<g/>"},
      {"<g a='\"&apos;&lt;>&amp;&#9;&#10;&#13;é'/>",
       R"(<g a="&quot;'&lt;&gt;&amp;&#9;&#10;&#13;é"/>)"},
      {"<desc><![CDATA[a<b&&c]]]]>&gt;\"</desc>", "<desc>a&lt;b&amp;&amp;c]]&gt;\"</desc>"},
  });
}

TEST(Serialise, CollapsesWhiteSpaceWithoutJoiningWords) {
  expect_round_trips({
      {"<text>  a \n\t b  </text>", "<text>a b</text>"},
      {"<text> <tspan>a</tspan>\n <tspan>b</tspan> </text>",
       "<text><tspan>a</tspan> <tspan>b</tspan></text>"},
      {"<text>a<tspan>  b </tspan><a> </a>c</text>", "<text>a<tspan> b </tspan><a> </a>c</text>"},
      {"<text>\u00a0\u2003a\u3000</text>", "<text>\u00a0\u2003a\u3000</text>"},
      {"<desc> a  <b/> <b/> c </desc>", "<desc>a <b/><b/> c</desc>"},
      {"<foreignObject> <b/>  <b/> </foreignObject>", "<foreignObject><b/> <b/></foreignObject>"},
  });
}

TEST(Serialise, KeepsTheSpellingThatASelectorTests) {
  expect_round_trips({
      {"<svg><g fill='#ff0000' stroke='#ff0000'/><style>[fill='#ff0000']{opacity:0}<g "
       "fill='#ff0000'/></style><g fill='#FFF'/></svg>",
       R"(<svg><g fill="#ff0000" stroke="red"/><style>[fill="#ff0000"]{opacity:0}</style><g fill="#FFF"/></svg>)"},
      // After the namespace declarations, and as the source spells it before its escapes.
      {"<svg><style>[fill$='0000']{opacity:0}</style><g><g xmlns:p='urn:p' p:fill='#f00' "
       "fill='&#35;ff0000' stroke='#ff0000'/></g></svg>",
       R"(<svg><style>[fill$="0000"]{opacity:0}</style><g><g xmlns:p="urn:p" p:fill="#f00" fill="#ff0000" stroke="red"/></g></svg>)"},
      // Those of `class` and `style` as well.
      {"<svg><style>[class='a  b'],[style='fill: red']{opacity:0}</style><g class='a  b'/><g "
       "style='fill: red'/><g class='a  c' style='fill: tan'/></svg>",
       R"(<svg><style>[class="a  b"],[style="fill: red"]{opacity:0}</style><g class="a  b"/><g style="fill: red"/><g class="a  c" style="fill: tan"/></svg>)"},
  });
}

// What the tree holds as written, once its reason is gone, is what the import of the text gives.
TEST(Serialise, ReadsHeldValuesAgainAsTheImportWould) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"(<svg><style id="s">[fill="#ff0000"]{opacity:0}</style><g fill="#ff0000"/></svg>)",
       R"(<svg><g fill="red"/></svg>)"},
      // Another sheet that names it keeps it, if only to ask whether it is there; one that names
      // another attribute does not.
      {R"(<svg><style id="s">a{b:c}</style><style>[fill="#ff0000"]{opacity:0}</style><g fill="#ff0000"/></svg>)",
       R"(<svg><style>[fill="#ff0000"]{opacity:0}</style><g fill="#ff0000"/></svg>)"},
      {R"(<svg><style id="s">[stroke="red"]{opacity:0}</style><style>[fill]{opacity:0}</style><g fill="#ff0000"/></svg>)",
       R"(<svg><style>[fill]{opacity:0}</style><g fill="#ff0000"/></svg>)"},
      {R"(<svg><style id="s">[fill="red"]{opacity:0}</style><style>[stroke]{opacity:0}</style><g fill="#ff0000"/></svg>)",
       R"(<svg><style>[stroke]{opacity:0}</style><g fill="red"/></svg>)"},
      // CSS out of sight tests no attribute but `id` and `class`, and a held text with a `[` any.
      {R"(<svg><style id="s">[fill="#ff0000"]{opacity:0}</style><style>@import url(x.css);</style><g fill="#ff0000"/></svg>)",
       R"(<svg><style>@import "x.css";</style><g fill="red"/></svg>)"},
      {R"(<svg><style id="s">[fill="#ff0000"]{opacity:0}</style><style>[x]{</style><g fill="#ff0000"/></svg>)",
       R"(<svg><style>[x]{</style><g fill="#ff0000"/></svg>)"},
      // A value that the grammar refuses stays as it is.
      {R"(<svg><style id="s">[fill="#ff0000"]{opacity:0}</style><g fill="#ff0000" x="6."/></svg>)",
       R"(<svg><g fill="red" x="6."/></svg>)"},
  };
  for (const auto& [source, expected] : cases) {
    const auto document = load(source);
    by_id(*document, "s").remove();
    read_held_values_again(document->root(), document->arena());
    const std::string text = text_of(document->root());
    EXPECT_EQ(text, expected) << source;
    EXPECT_EQ(text_of(load(text)->root()), text);
  }
}

TEST(Serialise, TreatsAdjacentTextsAsOne) {
  const auto document = load("<text> <!---->a <!----> b<!---->c<!----> </text>");
  for (Node& child : document->root_element()->children()) {
    if (child.is(NodeKind::Comment)) child.remove();
  }
  EXPECT_EQ(text_of(document->root()), "<text>a bc</text>");
}

TEST(Serialise, KeepsWhiteSpaceThatMatters) {
  expect_round_trips({
      {"<g><text xml:space='preserve'> a\t\n&#13;<a xml:space='default'>  </a></text><text>  "
       "x</text></g>",
       "<g><text xml:space=\"preserve\"> a  &#13;<a xml:space=\"default\"> "
       "</a></text><text>x</text></g>"},
      {"<script xml:space='preserve'> // a\n b&lt;c&#13;</script>",
       "<script xml:space=\"preserve\"> // a\n b&lt;c&#13;</script>"},
      // A sheet that does not parse is not ours to touch: browsers still read its first rule.
      {"<style>[title='a  b']{fill:red} @a {</style>",
       "<style>[title='a  b']{fill:red} @a {</style>"},
      {"<pre xmlns='http://www.w3.org/1999/xhtml'> a\n<g xmlns='http://www.w3.org/2000/svg'> "
       "</g></pre>",
       "<pre xmlns=\"http://www.w3.org/1999/xhtml\"> a\n<g "
       "xmlns=\"http://www.w3.org/2000/svg\"/></pre>"},
      {"<text style='white-space:pre'> a<tspan>\n b</tspan></text>",
       "<text style=\"white-space:pre\"> a<tspan>\n b</tspan></text>"},
      {"<text style='white-space:normal'> a</text>", "<text style=\"white-space:normal\">a</text>"},
      // Browsers read the declarations before one that the grammar refuses.
      {"<g><text style='WHITE-SPACE:pre;{'> a</text><text style='white-sp\\61 ce:pre;{'> b</text>"
       "<text style='fill:red;{'> c</text></g>",
       "<g><text style=\"WHITE-SPACE:pre;{\"> a</text><text style=\"white-sp\\61 ce:pre;{\"> "
       "b</text><text style=\"fill:red;{\">c</text></g>"},
      // One renderer takes a `space` without its prefix for `xml:space`; the others do not.
      {"<g><g space='preserve'><text> a\t<tspan space='default'>  b</tspan></text></g><text>  c"
       "</text></g>",
       "<g><g space=\"preserve\"><text> a\t<tspan space=\"default\">  b</tspan></text></g><text>"
       "c</text></g>"},
      // Line breaks alone part words in one renderer and join them in another.
      {"<text>a&#10;b<tspan>c</tspan>\n\n<tspan>d\t\n</tspan> \n e&#13;&#10;f\n</text>",
       "<text>a\nb<tspan>c</tspan>\n\n<tspan>d </tspan> e&#13;\nf</text>"},
      {"<g> <text> a</text><style>*{white-space:pre}</style></g>",
       "<g><text> a</text><style>*{white-space:pre}</style></g>"},
      // CSS out of sight may set `white-space`, however it spells it; a sheet of another type
      // sets nothing.
      {"<g><style>@import url(x.css);</style><text> a  b</text></g>",
       "<g><style>@import \"x.css\";</style><text> a  b</text></g>"},
      {"<?xml-stylesheet href='x.css'?><text> a  b</text>",
       "<?xml-stylesheet href='x.css'?><text> a  b</text>"},
      {"<g><style>text{white-sp\\61 ce:pre</style><text> a  b</text></g>",
       "<g><style>text{white-sp\\61 ce:pre</style><text> a  b</text></g>"},
      {"<g><style type='text/less'>text{white-space:pre}</style><text> a  b</text></g>",
       "<g><style type=\"text/less\">text{white-space:pre}</style><text>a b</text></g>"},
      // A value held as written for a selector means what it says.
      {"<g><style>[space],[style]{fill:red}</style><text xml:space='preserve'>  a</text><text "
       "style='white-sp\\61 ce:pre'> b</text></g>",
       "<g><style>[space],[style]{fill:red}</style><text xml:space=\"preserve\">  a</text><text "
       "style=\"white-sp\\61 ce:pre\"> b</text></g>"},
      // resvg reads the white space between an end of a text and a child that keeps its own as a
      // space, where the others drop it; all three read one space as what was written.
      {"<g><text>\n  <tspan xml:space='preserve'>  a</tspan>\n</text><text> <!----><a><tspan "
       "style='white-space:pre'> b</tspan></a></text><text> c <tspan xml:space='preserve'>d"
       "</tspan>\t</text></g>",
       "<g><text> <tspan xml:space=\"preserve\">  a</tspan>\n</text><text> <!----><a><tspan "
       "style=\"white-space:pre\"> b</tspan></a></text><text>c <tspan "
       "xml:space=\"preserve\">d</tspan> </text></g>"},
      {"<foreignObject> <p xmlns='http://www.w3.org/1999/xhtml'> a</p> </foreignObject>",
       "<foreignObject><p xmlns=\"http://www.w3.org/1999/xhtml\"> a</p></foreignObject>"},
      // A `tref` that preserves space draws every space of what it links to.
      {"<svg xmlns:l='http://www.w3.org/1999/xlink'><defs><text id='t'> a  <tspan> b</tspan>\n"
       "</text><g id='g'>  x </g></defs><text><tref l:href='#t'/><tref href='#g'/></text></svg>",
       "<svg xmlns:l=\"http://www.w3.org/1999/xlink\"><defs><text id=\"t\"> a  <tspan> b</tspan>\n"
       "</text><g id=\"g\">  x </g></defs><text><tref l:href=\"#t\"/><tref "
       "href=\"#g\"/></text></svg>"},
  });
}

// A blank text fills an element for `:empty`, so one space stays where a selector may test it.
TEST(Serialise, KeepsWhatEmptyTellsFromNothing) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"<style>g:empty+rect{fill:red}</style><g>\n </g><text> </text><g><!----> <!----> </g>"
       "<g>\n<rect/>\n</g><g>a</g><g><![CDATA[]]></g>",
       "<style>g:empty+rect{fill:red}</style><g> </g><text/><g><!----> <!----></g><g><rect/></g>"
       "<g>a</g><g/>"},
      {"<style>text:empty+rect{fill:red}</style><g> </g><text>\n  </text><text> <tspan> </tspan> "
       "</text>",
       "<style>text:empty+rect{fill:red}</style><g/><text> </text><text><tspan> </tspan></text>"},
      {"<style>:not(:empty){fill:red}</style><g> </g><title> </title>",
       "<style>:not(:empty){fill:red}</style><g> </g><title> </title>"},
      {"<style>:\\65mpty{fill:red}}}{{</style><g>\n</g>",
       "<style>:\\65mpty{fill:red}}}{{</style><g> </g>"},
      {"<h:style xmlns:h='http://www.w3.org/1999/xhtml'>g:empty{fill:red}</h:style><g>\n</g>",
       "<h:style xmlns:h=\"http://www.w3.org/1999/xhtml\">g:empty{fill:red}</h:style><g> </g>"},
      // An imported sheet is taken to test no `:empty`, as it is taken to count no siblings.
      {"<style>@import url(x.css);</style><g> </g>", "<style>@import \"x.css\";</style><g/>"},
      {"<style>g+rect{fill:red}</style><g> </g>", "<style>g+rect{fill:red}</style><g/>"},
  };
  for (const auto& [input, output] : cases) {
    EXPECT_EQ(test::round_trip("<svg>" + std::string(input) + "</svg>"),
              "<svg>" + std::string(output) + "</svg>")
        << input;
  }
}

TEST(Serialise, DeclaresPrefixesThatLeftTheirScope) {
  const auto document =
      load(R"(<svg xmlns="http://www.w3.org/2000/svg"><g xmlns:p="a" xmlns:q="b">)"
           R"(<p:e id="e" q:x="1" p:y="2"><p:f/></p:e></g>)"
           R"(<g xmlns:q="c" id="to"/><h xmlns="d"><i/></h></svg>)");
  const Element svg = *document->root_element();
  const Element to = by_id(*document, "to");
  Node& first = *svg.node().first_child();
  Node& last = *svg.node().last_child();
  to.append_child(*first.first_child());
  to.append_child(*last.first_child());
  first.remove();
  last.remove();
  EXPECT_EQ(text_of(svg), R"(<svg xmlns="http://www.w3.org/2000/svg"><g xmlns:q="c" id="to">)"
                          R"(<p:e xmlns:p="a" xmlns:ns1="b" id="e" ns1:x="1" p:y="2"><p:f/></p:e>)"
                          R"(<i xmlns="d"/></g></svg>)");
}

// Each name that a wrapper held in the default namespace stays in it once the wrapper is gone. Only
// a document whose root has no prefix and declares no default namespace reads such names as SVG.
TEST(Serialise, KeepsNamesInTheDefaultNamespaceThatTheyLeave) {
  const std::string svg = R"(xmlns="http://www.w3.org/2000/svg")";
  const std::string prefixed = R"(<s:svg xmlns:s="http://www.w3.org/2000/svg">)";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {prefixed + "<s:g id='w' " + svg + "><rect/><g><rect/></g></s:g></s:svg>",
       prefixed + "<rect " + svg + "/><g " + svg + "><rect/></g></s:svg>"},
      {prefixed + "<s:a id='w' " + svg + "><s:rect/><rect/></s:a></s:svg>",
       prefixed + "<rect " + svg + "/><rect " + svg + "/></s:svg>"},
      {R"(<x:doc xmlns:x="urn:x"><x:w id="w" )" + svg + "><svg/></x:w></x:doc>",
       R"(<x:doc xmlns:x="urn:x"><svg )" + svg + "/></x:doc>"},
      {"<svg><g id='w' " + svg + "><rect/></g></svg>", "<svg><rect/></svg>"},
  };
  for (const auto& [source, expected] : cases) {
    const auto document = load(source);
    by_id(*document, "w").node().replace_with_children();
    const std::string text = text_of(document->root());
    EXPECT_EQ(text, expected) << source;
    EXPECT_EQ(test::round_trip(text), text);
  }
}

TEST(Serialise, SurvivesEditedDeclarations) {
  const auto document =
      load(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:p="a"><g p:x=""/></svg>)");
  const Element svg = *document->root_element();
  const auto set = [&](std::string_view name, std::string_view value) {
    parse::Arena& arena = document->arena();
    svg.set_attribute(Attr::parse(*svg.attr_id_from_name(name, arena), value, arena));
  };
  set("xmlns:p", "");
  set("xmlns", "b");
  EXPECT_EQ(text_of(svg), R"(<svg xmlns="b"><g xmlns:p="a" p:x=""/></svg>)");
  svg.remove_attribute(AttrId::XMLNS);
  EXPECT_EQ(text_of(svg), R"(<svg><g xmlns:p="a" p:x=""/></svg>)");
}

// A declaration that a job carries down to where it is in scope already would go on the next read.
TEST(Serialise, LeavesOutDeclarationsThatRepeatTheScope) {
  const auto document =
      load(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:p="a"><g p:x=""/><h/></svg>)");
  parse::Arena& arena = document->arena();
  const auto set = [&](Element element, std::string_view name, std::string_view value) {
    element.set_attribute(Attr::parse(*element.attr_id_from_name(name, arena), value, arena));
  };
  const Element g = *document->root_element()->child_elements().begin();
  set(g, "xmlns:p", "a");
  set(g, "xmlns", "http://www.w3.org/2000/svg");
  set(*g.next_element_sibling(), "xmlns:p", "b");
  const std::string text = text_of(document->root());
  EXPECT_EQ(text, R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:p="a"><g p:x=""/>)"
                  R"(<h xmlns:p="b"/></svg>)");
  EXPECT_EQ(test::round_trip(text), text);
}

// The tree is given the declarations that its text would be loaded with, so that the next move
// writes the same whether it was loaded in between or not.
TEST(Serialise, GivesTheTreeTheDeclarationsThatItsTextHolds) {
  const auto document =
      load(R"(<svg><g id="m" xmlns:q="urn:q"><q:c/></g><g id="t" xmlns:q="urn:q"/></svg>)");
  Node& moved = by_id(*document, "m").node();
  Node& target = by_id(*document, "t").node();
  const auto declare = [&] {
    const std::string text = text_of(document->root());
    name_as_written(document->root(), document->arena());
    EXPECT_EQ(text_of(document->root()), text);
  };
  target.append_child(moved);
  declare();
  EXPECT_EQ(moved.element()->attributes().size(), 1U);
  target.insert_before(moved);
  EXPECT_EQ(text_of(document->root()),
            R"(<svg><g id="m"><q:c xmlns:q="urn:q"/></g><g xmlns:q="urn:q" id="t"/></svg>)");
  declare();
  EXPECT_EQ(moved.first_child()->element()->attributes().size(), 1U);
}

/// Each name as written, and whether it is a known one under another prefix than its own.
std::vector<std::string> names_of(const Document& document) {
  std::vector<std::string> names;
  for (const Element element : document.root().descendants()) {
    names.push_back(element.name().to_string() + (element.name().is_aliased() ? "~" : ""));
    for (const Attr& attr : element.attributes()) names.push_back(attr.name.to_string());
  }
  return names;
}

// Each name takes the prefix that its text is loaded with: none in the default namespace, and
// another where its own has come to mean another namespace, which it keeps once moved back.
TEST(Serialise, GivesTheTreeTheNamesThatItsTextHolds) {
  constexpr std::string_view kRows[] = {
      R"(<svg:svg xmlns:svg="http://www.w3.org/2000/svg"><svg:rect id="m"/>)"
      R"(<svg:g id="t" xmlns="http://www.w3.org/2000/svg"/></svg:svg>)",
      R"(<svg xmlns:p="urn:a" xmlns:q="urn:a"><rect id="m" p:k="1"/><g id="t" xmlns:p="urn:b"/></svg>)",
      R"(<svg xmlns:p="urn:a"><p:x id="m" p:k="1"/><g id="t" xmlns:p="urn:b"/></svg>)",
  };
  for (const std::string_view source : kRows) {
    const auto document = load(source);
    const auto move = [](const Document& in, bool back) {
      Node& moved = by_id(in, "m").node();
      Node& target = by_id(in, "t").node();
      back ? target.insert_after(moved) : target.append_child(moved);
    };
    move(*document, false);
    const std::string text = text_of(document->root());
    name_as_written(document->root(), document->arena());
    EXPECT_EQ(text_of(document->root()), text) << source;
    const auto loaded = load(text);
    EXPECT_EQ(names_of(*document), names_of(*loaded)) << source;
    move(*document, true);
    move(*loaded, true);
    EXPECT_EQ(text_of(document->root()), text_of(loaded->root())) << source;
  }
}

TEST(Serialise, RefusesWhatXmlCannotHold) {
  const auto document = load("<?xml version='1.0'?><svg/>");
  document->root().append_child(document->create_text(" a"));
  EXPECT_EQ(text_of(document->root()), "Attempts to write text outside an element.");
  document->root().prepend_child(document->create_comment(""));
  EXPECT_EQ(text_of(document->root()), "Declaration was already written.");
}

}  // namespace
}  // namespace zuph::ast
