/*
 * Checks the XML parser by turning its events into one line of text. The events function pulls
 * from the parser until the end or an error and returns either the line or the error message, so
 * documents that parse and those that fail share the same kind of table. The tables cover markup,
 * references and line ends, namespaces and the errors with their positions; a last test feeds it
 * tags with tens of thousands of attributes.
 */
#include "xml/parser.hpp"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

namespace zuph::xml {
namespace {

using namespace std::string_view_literals;

// Writes a name as {uri}local, so two prefixes bound to one namespace look the same; without a
// namespace just the local part is left.
std::string expanded(std::string_view uri, const Name& name) {
  return (uri.empty() ? "" : "{" + std::string(uri) + "}") + std::string(name.local);
}

/// The events of a document on one line, or its error.
std::string events(std::string_view source) {
  // Declared before the parser that is given it, so it is destroyed after it.
  parse::Arena arena;
  Parser parser(source, arena);
  std::string out;
  while (true) {
    switch (parser.next()) {
      case Event::StartElement:
        out += "(" + expanded(parser.uri(), parser.name());
        // Declarations come before attributes wherever they stood in the tag. The default
        // namespace has an empty prefix and shows as ->d.
        for (const auto& [prefix, uri] : parser.declarations()) {
          out.append(" ").append(prefix).append("->").append(uri);
        }
        for (const auto& [name, uri, value] : parser.attributes()) {
          out.append(" " + expanded(uri, name) + "=").append(value);
        }
        break;
      case Event::EndElement: out += ")"; break;
      case Event::Text: out.append("[").append(parser.text()).append("]"); break;
      case Event::Comment: out.append("#").append(parser.text()).append("#"); break;
      case Event::ProcessingInstruction:
        // The target is printed as written, not expanded. The += applies to the string that the
        // chain of appends returns.
        out.append("?").append(parser.name().written).append("|").append(parser.text()) += "?";
        break;
      case Event::End: return out;
      // The events gathered so far are dropped, so a failing document yields its message alone.
      case Event::Error: return parser.error();
    }
  }
}

void expect_events(std::initializer_list<std::pair<std::string_view, std::string_view>> cases) {
  for (const auto& [source, expected] : cases) EXPECT_EQ(events(source), expected) << source;
}

// An empty tag gives both a start and an end. The byte order mark and the white space outside the
// root give no event, while the XML declaration arrives as a processing instruction. A > inside
// quotes does not end the tag.
TEST(XmlParser, ReadsMarkup) {
  expect_events({
      {"<a b = 'c\"' d=\"'>\" ><é·/> </a\n>", "(a b=c\" d='>(é·)[ ])"},
      {"\xEF\xBB\xBF<?xml version='1.0' encoding='UTF-8' standalone='no' ?>\n<a/>\n",
       "?xml|version='1.0' encoding='UTF-8' standalone='no' ?(a)"},
      {"<!----> <?xml-x  a ? b?><a><?p?></a><!-- - -->", "##?xml-x|a ? b?(a?p|?)# - #"},
  });
}

// Text and the CDATA next to it arrive as one event, and an empty CDATA section gives none.
// Written line ends become \n, or a space inside an attribute, but a character reference such as
// &#13; keeps its character.
TEST(XmlParser, ResolvesReferencesAndLineEnds) {
  expect_events({
      {"<a>&lt;&gt;&amp;&quot;&apos;&#65;&#x1F600;]]&gt;</a>", "(a[<>&\"'A😀]]>])"},
      {"<a>x<![CDATA[<&]]]]><![CDATA[>]]>y</a>", "(a[x<&]]>y])"},
      {"<a><![CDATA[]]></a>", "(a)"},
      {"<a>1\r\n2\r3&#13;<!--\r\n--></a>", "(a[1\n2\n3\r]#\n#)"},
      {"<a b='1\r\n2\t3\n&#9;&#10;'/>", "(a b=1 2 3 \t\n)"},
  });
}

// A declaration holds for its whole tag, even for names written before it, and ends with its
// element. The default namespace applies to elements but not to attributes, so b=2 has none.
// Declaring a prefix again with the URI it already has is not reported, and xmlns='' takes the
// default away.
TEST(XmlParser, ScopesNamespaces) {
  expect_events({
      {"<p:a p:b='1' b='2' xmlns:p='u' xmlns='d'><c/></p:a>", "({u}a p->u ->d {u}b=1 b=2({d}c))"},
      {"<a xmlns:p='u'><p:b xmlns:p='v'/><p:b xmlns:p='u'/></a>", "(a p->u({v}b p->v)({u}b))"},
      {"<a xmlns='d'><b xmlns=''/></a>", "({d}a ->d(b ->))"},
      {"<a xml:b=''/>", "(a {http://www.w3.org/XML/1998/namespace}b=)"},
  });
}

// Positions are line and column, both from 1, and columns count characters, not bytes: after a
// space and the two-byte é, the close tag is at 2:3.
TEST(XmlParser, RefusesBadStructure) {
  expect_events({
      {" <!-- -->", "the document does not have a root node"},
      {"<a><b/>x", "the root node was opened but never closed"},
      {"<!DOCTYPE a><a/>", "XML with DTD detected"},
      {"<a b='c", "unexpected end of stream"},
      {"<a/></a>", "unexpected close tag at 1:5"},
      {"<a>\n é</b>", "expected 'a' tag, not 'b' at 2:3"},
      {"<a/><b/>", "unknown token at 1:5"},
      {"x<a/>", "unknown token at 1:1"},
      {"<![CDATA[]]><a/>", "unknown token at 1:1"},
      {"<a><![x]></a>", "unknown token at 1:4"},
      {"<a b/>", "expected '=' not '/' at 1:5"},
      {"<a b=c/>", "expected a quote not 'c' at 1:6"},
      {"<a b=''c=''/>", "expected a whitespace not 'c' at 1:8"},
      {"<1/>", "invalid name token at 1:2"},
      {"<a:b:c/>", "invalid name token at 1:2"},
      {"<?a:b?><a/>", "invalid name token at 1:3"},
      {"<a><!-- --- --></a>", "comment at 1:4 contains '--'"},
      {" <?xml version='1.0'?><a/>", "unexpected XML declaration at 1:2"},
      {"<?XML version='1.0'?><a/>", "unexpected XML declaration at 1:1"},
      {"<?xml encoding='a'?><a/>", "expected 'version' at 1:7"},
      {"<?xml version='1.0' x='y'?><a/>", "expected '?>' at 1:21"},
      {"<?xml version='1.0' standalone='x'?><a/>", "unknown token at 1:21"},
  });
}

// The sv suffix keeps the length of the literal, so the text behind \0 is not cut off. The
// reference 4294967361 is 2^32 + 65 and would turn into the letter A if it wrapped at 32 bits.
TEST(XmlParser, RefusesBadText) {
  expect_events({
      {"<a>\0</a>"sv, "a non-XML character U+0000 found at 1:4"},
      {"<a b='\xEF\xBF\xBF'/>", "a non-XML character U+FFFF found at 1:7"},
      {"<a><!--a long comment, then \xC0\x80--></a>", "a non-XML character U+00C0 found at 1:29"},
      {"<a b='<'/>", "unescaped '<' found at 1:7"},
      {"<a>]]></a>", "']]>' at 1:4 is not allowed inside a character data"},
      {"<a>&nbsp;</a>", "unknown entity reference 'nbsp' at 1:4"},
      {"<a>& </a>", "malformed entity reference at 1:4"},
      {"<a>&#xD800;</a>", "malformed entity reference at 1:4"},
      {"<a>&#4294967361;</a>", "malformed entity reference at 1:4"},
  });
}

// Attributes are compared by namespace and local name, so p:b and q:b clash when both prefixes
// stand for u.
TEST(XmlParser, RefusesBadNamespaces) {
  expect_events({
      {"<a><b xmlns:p='u'/><p:c/></a>", "an unknown namespace prefix 'p' at 1:21"},
      {"<a b='' b=''/>", "attribute 'b' at 1:9 is already defined"},
      {"<a xmlns:p='u' xmlns:q='u' p:b='' q:b=''/>", "attribute 'b' at 1:35 is already defined"},
      {"<a xmlns:p='u' xmlns:p='u'/>", "namespace 'p' at 1:16 is already defined"},
      {"<a xmlns:p=''/>", "expected a namespace URI not '' at 1:4"},
      {"<xmlns:a/>", "the 'xmlns' prefix is used at 1:2, but it must not be"},
      {"<a xmlns:xmlns='u'/>", "the 'xmlns' prefix is used at 1:4, but it must not be"},
      {"<a xmlns:xml='u'/>", "'xml' namespace prefix mapped to wrong URI at 1:4"},
      {"<a xmlns='http://www.w3.org/XML/1998/namespace'/>",
       "the 'xml' namespace URI is used for not 'xml' prefix at 1:4"},
      {"<a xmlns:p='http://www.w3.org/2000/xmlns/'/>",
       "the 'xmlns' URI is used at 1:4, but it must not be declared"},
  });
}

// 70,000 is more than 2^16, which is 65,536. The first tag passes because its prefixes share one
// URI and the limit counts unique namespaces; the second has a URI for each prefix and fails.
// Comparing each attribute with those before it would take over two billion steps, so a slow
// search for duplicates shows here too.
TEST(XmlParser, CopesWithHugeTags) {
  std::string prefixed = "<a";
  std::string distinct = "<a";
  for (int i = 0; i < 70'000; ++i) {
    const std::string n = std::to_string(i);
    prefixed += " xmlns:p" + n + "='u' p" + n + ":a" + n + "=''";
    distinct += " xmlns:p" + n + "='" + n + "'";
  }
  EXPECT_TRUE(events(prefixed + "/>").ends_with(" {u}a69999=)"));
  // The tag is still open, so it can be extended. The added p1:a2 has the same namespace and local
  // name as p2:a2 and must be found among the 70,000.
  EXPECT_TRUE(events(prefixed + " p1:a2=''/>").starts_with("attribute 'a2' at 1:"));
  EXPECT_EQ(events(distinct + "/>"), "more than 2^16 unique namespaces were parsed");
}

}  // namespace
}  // namespace zuph::xml
