/*
 * Checks how namespaces and local names turn into element and attribute ids, and what the content
 * tables permit. A prefix is made from a URI and its written text, an element name from a prefix
 * and a local name, and an attribute name also from the element that carries it, because one
 * spelling can mean different attributes. Explicit cases pin down aliases, unknown names and
 * equality, while loops over all elements check the tables against the lookups. The last tests fix
 * the category bits and the rules for children.
 */
#include <compare>
#include <cstddef>

#include <gtest/gtest.h>

#include "collections/attribute/attr_name.hpp"
#include "collections/element/content_model.hpp"
#include "collections/element/element_name.hpp"
#include "parse/arena.hpp"

namespace zuph::collections {
namespace {

using A = AttrId;
using E = ElementId;

constexpr Atom kSvg = "http://www.w3.org/2000/svg";
constexpr Atom kXhtml = "http://www.w3.org/1999/xhtml";
constexpr Atom kXLink = "http://www.w3.org/1999/xlink";

TEST(Prefix, IsStandardOnlyUnderItsUsualText) {
  // A known URI under an unusual text is `Aliased` but keeps its namespace: XLink's URI under
  // `xml` is still XLink. The URI must match exactly, so one trailing slash makes it unknown, as
  // does an empty URI that comes with a text.
  const struct {
    Atom uri, text;
    Prefix::Kind kind;
    Namespace::Kind ns;
  } cases[] = {
      {"", "", Prefix::SVG, Namespace::SVG},
      {kSvg, "", Prefix::SVG, Namespace::SVG},
      {kSvg, "svg", Prefix::Aliased, Namespace::SVG},
      {kXhtml, "html", Prefix::HTML, Namespace::XHTML},
      {kXhtml, "", Prefix::Aliased, Namespace::XHTML},
      {kXLink, "xlink", Prefix::XLink, Namespace::XLink},
      {kXLink, "xml", Prefix::Aliased, Namespace::XLink},
      {"", "p", Prefix::Unknown, Namespace::Unknown},
      {"http://www.w3.org/2000/svg/", "", Prefix::Unknown, Namespace::Unknown},
  };
  for (const auto& [uri, text, kind, ns] : cases) {
    const Prefix prefix = Prefix::make(uri, text);
    EXPECT_TRUE(prefix == kind && prefix.ns() == ns && prefix.value() == text)
        << text << '=' << uri;
  }
}

TEST(ElementName, ResolvesExactlyTheKnownNames) {
  // Every id is turned into its name and back, which fails if two elements share a local name or
  // the ids have gaps.
  for (std::size_t index = 0; index < kElementCount; ++index) {
    const ElementName name = static_cast<E>(index);
    EXPECT_EQ(ElementName::resolve(Prefix::SVG, name.local_name()), name.id()) << name.local_name();
  }
  // Matching is exact: no trimming, no folding of case and no match for the empty name.
  for (const Atom local : {"", "Rect", "rect ", "hatchPath"}) {
    EXPECT_EQ(ElementName::resolve(Prefix::SVG, local), E::Unknown) << local;
  }
  // The local name exists in SVG, but under XHTML's namespace it must not become SVG's element,
  // even without a written prefix.
  EXPECT_EQ(ElementName::resolve(Prefix::make(kXhtml, ""), "a"), E::Unknown);
}

TEST(ElementName, EqualsByMeaningAndOrdersBySpelling) {
  parse::Arena arena;
  const auto name = [&](Atom uri, Atom text, Atom local) {
    return ElementName::make(Prefix::make(uri, text), local, arena);
  };
  const ElementName aliased = name(kSvg, "svg", "rect");
  EXPECT_TRUE(aliased.is_aliased() && aliased == ElementName(E::Rect));
  EXPECT_EQ(aliased.to_string(), "svg:rect");
  // Three for `svg`, one for the colon and four for `rect`: the length counts the prefix as it is
  // written.
  EXPECT_EQ(aliased.len(), 8U);
  // The order is not that of the printed text, in which `svg:rect` would come before `vkern`.
  EXPECT_TRUE(std::is_gt(aliased.cmp(ElementName(E::VKern))));

  // Equality takes the URI and the local name and ignores the prefix text, but `cmp` tells `p`
  // from `q`. Names that are equal can therefore sort apart, so code that needs one notion of
  // sameness must not mix the two.
  EXPECT_TRUE(name("urn:a", "p", "n") == name("urn:a", "q", "n"));
  EXPECT_TRUE(std::is_lt(name("urn:a", "p", "n").cmp(name("urn:a", "q", "n"))));
  EXPECT_FALSE(name("urn:a", "p", "n") == name("urn:b", "p", "n"));
  EXPECT_FALSE(name("urn:a", "p", "n") == name("urn:a", "p", "m"));
  EXPECT_EQ(name("urn:a", "", "rect").to_string(), "rect");
}

TEST(AttrName, MeansWhatItsElementPermits) {
  // The same local name `x` gives a different id on a rectangle, a text and a filter primitive, so
  // the element has to be known before the lookup.
  const struct {
    E element;
    Prefix prefix;
    Atom local;
    A id;
  } cases[] = {
      {E::Rect, Prefix::SVG, "x", A::XGeometry},
      {E::Text, Prefix::SVG, "x", A::XText},
      {E::FeBlend, Prefix::SVG, "x", A::XFe},
      // A light's position is a number, where a primitive's region takes lengths.
      {E::FeSpotLight, Prefix::SVG, "x", A::XFeSpotLight},
      {E::FePointLight, Prefix::SVG, "y", A::YFePointLight},
      {E::G, Prefix::SVG, "x", A::Unknown},
      {E::Rect, Prefix::SVG, "fill", A::Fill},
      {E::Rect, Prefix::SVG, "Fill", A::Unknown},
      {E::Rect, Prefix::SVG, "", A::Unknown},
      {E::Animate, Prefix::SVG, "fill", A::FillAnimate},
      {E::Unknown, Prefix::SVG, "fill", A::Unknown},
      {E::Unknown, Prefix::SVG, "class", A::Class},
      {E::Use, Prefix::SVG, "href", A::Href},
      {E::Use, Prefix::XLink, "href", A::XLinkHref},
      {E::Use, Prefix::make(kXLink, "l"), "href", A::XLinkHref},
      {E::Use, Prefix::make("urn:a", "xlink"), "href", A::Unknown},
      // SVG's own attributes are in no namespace: one in SVG's or XHTML's is another.
      {E::Use, Prefix::make(kSvg, "svg"), "href", A::Unknown},
      {E::Rect, Prefix::make(kSvg, "s"), "fill", A::Unknown},
      {E::Use, Prefix::make(kXhtml, "h"), "href", A::Unknown},
      {E::Rect, Prefix::XLink, "href", A::Unknown},
      {E::Rect, Prefix::XML, "space", A::XmlSpace},
      {E::Rect, Prefix::SVG, "space", A::Unknown},
  };
  parse::Arena arena;
  for (const auto& [element, prefix, local, id] : cases) {
    const AttrName name = AttrName::make(element, prefix, local, arena);
    // Compares the ids' names instead of their numbers, so that a failure prints something
    // readable.
    EXPECT_EQ(variant_name(name.id()), variant_name(id))
        << local << " on " << variant_name(element);
    // Prefix and local name are kept even when the id is `Unknown`, so that such an attribute can
    // still be written back.
    EXPECT_TRUE(name.prefix() == prefix && name.local_name() == local) << local;
  }
  // Looks a name up by attribute group with no element involved. `id` exists but lies outside the
  // presentation group, and an aliased SVG prefix fails here as it does above.
  EXPECT_EQ(AttrName::from_groups(AttributeGroup::Presentation, Prefix::SVG, "fill"), A::Fill);
  EXPECT_EQ(AttrName::from_groups(AttributeGroup::Presentation, Prefix::SVG, "id"), A::Unknown);
  EXPECT_EQ(AttrName::from_groups(AttributeGroup::Presentation, Prefix::make(kSvg, "s"), "fill"),
            A::Unknown);
}

TEST(AttrName, IsItsNamespaceAndLocalName) {
  parse::Arena arena;
  const auto name = [&](Atom uri, Atom text, Atom local) {
    return AttrName::make(E::Use, Prefix::make(uri, text), local, arena);
  };
  // Both `==` and `same_expanded_name` are held to the `same` column, so the two must not drift
  // apart. The prefix text plays no part in either.
  const struct {
    AttrName a, b;
    bool same;
  } cases[] = {
      {name("", "", "a"), name("", "", "a"), true},
      {name(kSvg, "svg", "a"), name(kSvg, "s", "a"), true},
      {name(kXLink, "xlink", "a"), name(kXLink, "l", "a"), true},
      {name(kXLink, "l", "href"), AttrName(A::XLinkHref), true},
      // Without a prefix, an attribute is in no namespace, whatever the default one.
      {name(kSvg, "svg", "a"), name("", "", "a"), false},
      {name(kSvg, "svg", "href"), AttrName(A::Href), false},
      {name(kSvg, "svg", "a"), name(kXhtml, "svg", "a"), false},
      {name("urn:a", "p", "a"), name("urn:b", "p", "a"), false},
  };
  for (const auto& [a, b, same] : cases) {
    EXPECT_EQ(a == b, same) << a.to_string() << " and " << b.to_string();
    EXPECT_EQ(a.same_expanded_name(b), same) << a.to_string() << " and " << b.to_string();
  }
}

// Guards edits to the tables: a new row must not hide an attribute that an element lists.
TEST(AttrName, EveryOwnAttributeResolvesToItself) {
  for (std::size_t index = 0; index < kElementCount; ++index) {
    const auto element = static_cast<E>(index);
    // Covers the attributes an element lists itself; each must come back under its own id from its
    // prefix and local name.
    for (const AttrName name : expected_attributes(element)) {
      EXPECT_EQ(AttrName::resolve(element, name.prefix(), name.local_name()), name.id())
          << name.local_name() << " on " << variant_name(element);
    }
  }
}

TEST(ContentModel, KeepsTheBitsThatJavaScriptSees) {
  // These are exact bit patterns, so reordering or inserting a category or group flag fails here
  // even if the C++ code still agrees with itself.
  EXPECT_EQ(to_bits(categories(E::Use)), 0x68c0U);
  EXPECT_EQ(to_bits(permitted_categories(E::Text)), 0x10409U);
  EXPECT_EQ(to_bits(expected_attribute_groups(E::Svg)), 0x77c0U);
  EXPECT_EQ(to_bits(expected_attribute_groups(E::Animate)), 0x165bfU);
  EXPECT_EQ(to_bits(expected_attribute_groups(E::Unknown)), 0x10100U);
  EXPECT_EQ(to_bits(attribute_group(A::OnLoad)), 0x3004U);
}

TEST(ContentModel, PermitsChildrenByCategoryOrByName) {
  EXPECT_TRUE(permits_child(E::Defs, E::Pattern));
  // `Stop` is permitted under a gradient but not under `Defs`, so a child cannot be judged without
  // its parent.
  EXPECT_TRUE(permits_child(E::LinearGradient, E::Stop));
  EXPECT_TRUE(permits_child(E::ForeignObject, E::Unknown));
  // An unknown parent accepts a known child, but an unknown child needs a parent that allows it:
  // `ForeignObject` does and `G` does not.
  EXPECT_TRUE(permits_child(E::Unknown, E::Stop));
  EXPECT_FALSE(permits_child(E::Defs, E::Stop));
  EXPECT_FALSE(permits_child(E::G, E::Unknown));
}

}  // namespace
}  // namespace zuph::collections
