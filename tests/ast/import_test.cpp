/*
 * Checks how XML source becomes a document tree, often by writing the tree out again and comparing
 * the text. The expected texts therefore also state what the round trip normalises: namespace
 * declarations move ahead of other attributes, and those that repeat what is in scope go. Where
 * text would hide a distinction, the tests read resolved ids, node kinds or the unparsed state of
 * an attribute from the loaded tree. Refusals are read through `error_of`, which calls the import
 * itself.
 */
#include "ast/import.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ast/support.hpp"

namespace zuph::ast {
namespace {

using test::expect_round_trips;
using test::load;

// An empty result means that the import succeeded, so one comparison serves for both success and
// refusal.
std::string error_of(std::string source) {
  Document document(std::move(source));
  const auto done = import_xml(document);
  return done ? "" : done.error().message;
}

std::string nested(int depth, std::string_view innermost) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += "<g>";
  text += innermost;
  for (int i = 0; i < depth; ++i) text += "</g>";
  return text;
}

TEST(Import, LimitsDepth) {
  const std::string too_deep = "The depth of the document parsed was too deep";
  EXPECT_EQ(test::round_trip(nested(1024, "<g/>")), nested(1024, "<g/>"));
  EXPECT_EQ(error_of(nested(1024, "<style>a{b:c}</style>")), "");
  // The blank text is what breaks the limit here: it lies one level below the 1025th `<g>`, which
  // the first case accepts. The CSS of a `<style>` at that same level passes in the case before.
  EXPECT_EQ(error_of(nested(1024, "<g> </g><style>a{b:c}</style>")), too_deep);
  EXPECT_EQ(error_of(nested(100'000, "")), too_deep);
  // Each `<g>` takes three characters, so 2000 of them put the `&` at column 6001. The nesting is
  // past the limit as well, yet the syntax error is the one reported.
  EXPECT_EQ(error_of(nested(2000, "&")), "malformed entity reference at 1:6001");
}

std::vector<ElementId> element_ids(const Document& document) {
  std::vector<ElementId> elements;
  for (const Element element : document.root().descendants()) elements.push_back(element.id());
  return elements;
}

TEST(Import, ResolvesNamesByNamespace) {
  const auto document =
      load(R"(<s:svg xmlns:s="http://www.w3.org/2000/svg" xmlns:l="http://www.w3.org/1999/xlink">)"
           R"(<s:use l:href="#a" xml:space="default" href="#b" xmlns:o="o" o:href="" s:href="#c")"
           R"( s:id="c"/><g xmlns="o"/></s:svg>)");
  EXPECT_EQ(element_ids(*document),
            (std::vector{ElementId::Svg, ElementId::Use, ElementId::Unknown}));
  // Nothing outside the SVG namespace is drawn, so `xmlns=""` must not be lost.
  EXPECT_EQ(element_ids(*load(R"(<svg xmlns="http://www.w3.org/2000/svg"><g xmlns="">)"
                              R"(<rect/><rect xmlns="http://www.w3.org/2000/svg"/></g></svg>)")),
            (std::vector{ElementId::Svg, ElementId::Unknown, ElementId::Unknown, ElementId::Rect}));
  std::vector<AttrId> attributes;
  // The order matters: `xmlns:o` stands fourth in the source but comes first in the tree, which
  // gives the leading `Unknown`. `l:href`, `xml:space` and `href` follow, then the three whose
  // namespace gives them no known id.
  for (const Attr& attr : document->root_element()->node().first_child()->element()->attributes()) {
    attributes.push_back(attr.name.id());
  }
  // SVG's attributes are in no namespace, so `s:href` is no link and `s:id` no id.
  EXPECT_EQ(attributes,
            (std::vector{AttrId::Unknown, AttrId::XLinkHref, AttrId::XmlSpace, AttrId::Href,
                         AttrId::Unknown, AttrId::Unknown, AttrId::Unknown}));
}

// Renderers draw nothing that `xmlns=""` takes out of SVG's namespace.
TEST(Import, KeepsContentInNoNamespaceOutOfSvg) {
  const auto document =
      load(R"(<svg xmlns="http://www.w3.org/2000/svg"><g xmlns=""><rect/><svg:rect xmlns:svg=)"
           R"("http://www.w3.org/2000/svg"/><g xmlns="http://www.w3.org/2000/svg"/></g></svg>)");
  std::vector<ElementId> elements;
  for (const Element element : document->root().descendants()) elements.push_back(element.id());
  // In document order: the root, the outer `g` and its plain `rect`, both in no namespace, then
  // the `rect` that its own prefix puts back into SVG and the `g` that a new default namespace
  // does.
  EXPECT_EQ(elements, (std::vector{ElementId::Svg, ElementId::Unknown, ElementId::Unknown,
                                   ElementId::Rect, ElementId::G}));
  // Unprefixed names outside every default namespace are SVG's only where the root element is
  // one of them, as SVG is inlined in HTML: XML puts them in none, and so does every renderer.
  for (const auto& [source, ids] : std::vector<std::pair<std::string_view, std::vector<ElementId>>>{
           {"<svg><rect/></svg>", {ElementId::Svg, ElementId::Rect}},
           {R"(<s:svg xmlns:s="http://www.w3.org/2000/svg"><rect/><s:g><rect/></s:g></s:svg>)",
            {ElementId::Svg, ElementId::Unknown, ElementId::G, ElementId::Unknown}},
       }) {
    EXPECT_EQ(element_ids(*load(source)), ids) << source;
  }
  EXPECT_EQ(
      test::round_trip(R"(<svg xmlns="http://www.w3.org/2000/svg"><g xmlns=""><rect/></g></svg>)"),
      R"(<svg xmlns="http://www.w3.org/2000/svg"><g xmlns=""><rect/></g></svg>)");
}

TEST(Import, KeepsEachNameInItsNamespace) {
  // Equal URIs do not make prefixes interchangeable: `p:a` stays `p:a` although the default
  // namespace is `u` too, and `b` and `p:b` remain two attributes. `xmlns=''` goes only where no
  // default namespace is in scope to be undone.
  expect_round_trips({
      {"<a b='' xmlns:p='u' xmlns='v'><p:c xmlns='v' xmlns:p='u'/></a>",
       R"(<a xmlns:p="u" xmlns="v" b=""><p:c/></a>)"},
      {"<a xmlns='u'><b xmlns=''><c xmlns='u'/></b></a>",
       R"(<a xmlns="u"><b xmlns=""><c xmlns="u"/></b></a>)"},
      {"<a><b xmlns=''/></a>", "<a><b/></a>"},
      {"<a><b xmlns=''><c/></b></a>", "<a><b><c/></b></a>"},
      {"<p:a xmlns='u' xmlns:p='u' b='1' p:b='2'/>", R"(<a xmlns="u" xmlns:p="u" b="1" p:b="2"/>)"},
      {"<p:a xmlns:p='u' xmlns:q='u'><p:b xmlns:q='v'/></p:a>",
       R"(<p:a xmlns:p="u" xmlns:q="u"><p:b xmlns:q="v"/></p:a>)"},
      {"<a xmlns:p='u' xmlns='u'><p:b xmlns='v'/></a>",
       R"(<a xmlns:p="u" xmlns="u"><p:b xmlns="v"/></a>)"},
      {"<a xmlns:p='u' p:x=''><b xmlns:p='v' p:x=''/></a>",
       R"(<a xmlns:p="u" p:x=""><b xmlns:p="v" p:x=""/></a>)"},
      // Another prefix for XLink changes nothing of how its values are read.
      {"<svg xmlns='http://www.w3.org/2000/svg' xmlns:l='http://www.w3.org/1999/xlink'>"
       "<a l:show=' new ' l:type='bad'/></svg>",
       R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:l="http://www.w3.org/1999/xlink">)"
       R"(<a l:show=" new " l:type="bad"/></svg>)"},
  });
}

TEST(Import, ParsesAStyleElementAsOneSheet) {
  // Text and CDATA on both sides of a comment or a child element join into one sheet, and the
  // child is dropped. This needs a `type` that is `text/css` in any case of letters; a trailing
  // space already makes it another type, whose text stays untouched. CSS that does not parse keeps
  // even its comments.
  expect_round_trips({
      {"<style type='text/css'>a > b { <!--x--> c: d }<g/><![CDATA[e { f: g }]]></style>",
       R"(<style type="text/css">a&gt;b{c:d}e{f:g}</style>)"},
      {"<style type='TEXT/CSS'> a { b: c }</style>", R"(<style type="TEXT/CSS">a{b:c}</style>)"},
      {"<style type='text/less'> a { b: c }</style>",
       R"(<style type="text/less"> a { b: c }</style>)"},
      {"<style type='text/css '> a { b: c }</style>",
       R"(<style type="text/css "> a { b: c }</style>)"},
      {"<style>a { b: c }<!--x-->}  {</style>", "<style>a { b: c }<!--x-->}  {</style>"},
      {"<style>/* a */<!--x--></style>", "<style>/* a */<!--x--></style>"},
  });
  const auto document = load("<svg><style> <!---->a{b:c}</style> <g/></svg>");
  EXPECT_TRUE(document->get(3)->is(NodeKind::Style));
  // The six are the root, `svg`, `style`, its one sheet, the blank text after it and `g`. The
  // blank and the comment inside `<style>` leave no nodes of their own.
  EXPECT_EQ(document->node_count(), 6);
}

TEST(Import, HoldsAsWrittenTheTypedAttributesThatASelectorNames) {
  // Naming the attribute is enough, at whatever depth in the selector and whether or not the
  // selector matches the `g`: `:not([style])` does not match it, yet its `style` is held.
  const struct {
    const char* selector;
    const char* attribute;
    bool is_held;
  } cases[] = {
      {"[style]", "style", true},
      {":not([style])", "style", true},
      {"g:where([style])", "style", true},
      {"svg:has([transform])", "transform", true},
      {":is(a, [transform])", "transform", true},
      {"[stroke]", "transform", false},
      {"g", "style", false},
  };
  for (const auto& [selector, attribute, is_held] : cases) {
    // The raw string needs its `x` delimiter because `scale(1)"` contains the `)"` that would end
    // a plain one.
    const std::string source =
        std::string("<svg><style>") + selector +
        R"x({fill:red}</style><g id="g" style="" transform="scale(1)"/></svg>)x";
    const auto document = load(source);
    EXPECT_EQ(test::by_id(*document, "g").find_local(attribute)->is_unparsed(), is_held)
        << selector;
  }
}

TEST(Import, TakesLinearTimeOverAttributes) {
  // Comparing the million-character URI once for each of the 100,000 attributes would read 10^11
  // characters, and checking each pair of names for duplicates would take about 5 * 10^9
  // comparisons.
  std::string text = R"(<g xmlns:p=")" + std::string(1'000'000, 'u') + '"';
  for (int i = 0; i < 100'000; ++i) text += " p:a" + std::to_string(i) + R"(="")";
  text += "/>";
  // A plain truth test keeps a failure from printing two texts of over two million characters
  // each.
  EXPECT_TRUE(test::round_trip(text) == text);
}

}  // namespace
}  // namespace zuph::ast
