#include "collections/attribute/attr.hpp"

#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "collections/attribute/property_attr.hpp"
#include "collections/attribute/references.hpp"

namespace zuph::collections {
namespace {

using enum AttrId;

class AttrTest : public testing::Test {
 protected:
  Attr read(AttrName name, std::string_view text) { return Attr::parse(name, text, arena); }

  std::optional<Attr> convert(std::string_view declaration) {
    return Attr::from_property(
        css::parse_css<css::DeclarationBlock>(declaration, arena).value().normal.at(0));
  }

  parse::Arena arena;
};

TEST_F(AttrTest, EqualityComparesValuesNotSpellings) {
  const struct {
    AttrId id;
    std::string_view left;
    std::string_view right;
    bool equal;
  } cases[] = {
      {Fill, "RED", "#f00", true},        {Fill, "inherit", " inherit", true},
      {Fill, "inherit", "none", false},   {Bias, "-0", "0", true},
      {WidthRect, "5", "5px", true},      {WidthRect, "1in", "96px", false},
      {WidthRect, "x", "x", true},        {WidthRect, "x", "x ", false},
      {Orient, "90deg", ".25turn", true}, {Orient, "90deg", "90", false},
      {Dur, "60s", "1min", false},        {Class, "a b", "b a", false},
      {D, "M0 0 1 1", "M0,0,1,1", true},  {D, "M0 0 1 1", "M0 0l1 1", false},
  };
  for (const auto& [id, left, right, equal] : cases) {
    EXPECT_EQ(read(id, left) == read(id, right), equal) << left << " and " << right;
  }
  EXPECT_FALSE(read(XGeometry, "1") == read(XFe, "1"));
  const Attr variable = convert("fill:var(--a)").value();
  EXPECT_FALSE(variable == variable);
}

TEST_F(AttrTest, IsEmpty) {
  for (const AttrId id : {Unknown, Href, Id, WidthRect, Class, Begin, D, Points, Transform, Style,
                          Media, FontFamily, Mask, Filter, Target, ColorProfile, TextDecoration}) {
    EXPECT_TRUE(read(id, "").is_empty()) << index_of(id);
  }
  EXPECT_TRUE(read(D, "oops").is_empty());
  for (const AttrId id : {AutoFocus, Ping, ValuesAnimate}) {
    EXPECT_FALSE(read(id, "").is_empty()) << variant_name(id);
  }
  for (const AttrId id : {Filter, StrokeDasharray, Mask}) {
    EXPECT_FALSE(read(id, "none").is_empty()) << variant_name(id);
    EXPECT_FALSE(read(id, "inherit").is_empty()) << variant_name(id);
  }
}

TEST_F(AttrTest, EveryTypedPropertyHasTheAttributeOfItsName) {
  for (std::size_t index = 0; index < css::kTypedPropertyCount; ++index) {
    const auto property = static_cast<css::PropertyId>(index);
    const AttrName name = from_property_id(property);
    EXPECT_EQ(name.local_name(), name_of(property));
    EXPECT_EQ(to_property_id(name.id()), property);
  }
  EXPECT_EQ(to_property_id(FillAnimate), css::PropertyId::Other);
}

TEST_F(AttrTest, ADeclarationEqualsTheAttributeOfTheSameMeaning) {
  EXPECT_EQ(convert("fill:red"), read(Fill, "red"));
  EXPECT_EQ(convert("opacity:50%"), read(Opacity, ".5"));
  EXPECT_EQ(convert("stroke-width:2px"), read(StrokeWidth, "2"));
  EXPECT_EQ(convert("stroke-miterlimit:4"), read(StrokeMiterlimit, "4"));
  EXPECT_EQ(convert("direction:RTL"), read(Direction, "rtl"));
  EXPECT_EQ(convert("mask:url(#m)"), read(Mask, "url(#m)"));
  EXPECT_EQ(convert("transform:translate(10px) rotate(45deg)"),
            read(Transform, "translate(10)rotate(45)"));
  for (const auto* text : {"transform:translate(10%)", "-webkit-mask:none", "width:1px", "--a:b"}) {
    EXPECT_FALSE(convert(text)) << text;
  }
  const Attr untyped = convert("stop-color:red").value();
  EXPECT_TRUE(untyped.name.is_unknown());
  EXPECT_EQ(untyped.name.local_name(), "stop-color");
  EXPECT_TRUE(untyped.get<css::TokenList>());
}

TEST_F(AttrTest, UrlsAreReadAndRewritten) {
  const struct {
    AttrId id;
    std::string_view text;
    std::string_view urls;
  } cases[] = {
      {XLinkHref, "#a", "#a"},
      {Ping, "#a b", "#ab"},
      {Stroke, "url(#a) red", "#a"},
      {Fill, "url(#)", "#"},
      {Href, "", ""},
      {SolidColor, "url(b.svg#a)", "b.svg#a"},
      {ClipPath, "url(#a)", "#a"},
      {ColorProfile, "#a", "#a"},
      {ColorProfile, "auto", ""},
      {Cursor, "url(#a), auto", "#a"},
      {Filter, "url(#a) blur(1px) url(#b)", "#a#b"},
      {MarkerEnd, "url(#a)", "#a"},
      {Mask, "url(#a), url(#b)", "#a#b"},
      {Style, "--x:f(url(#a));fill:url(#b)!important", "#b#a"},
      {Fill, "url(#a) oops", ""},
      {Id, "#a", ""},
  };
  const auto urls_of = [this](const Attr& attr) {
    std::string urls;
    read_urls(attr, arena, [&](const css::Url& url) { urls += url.text; });
    return urls;
  };
  for (const auto& [id, text, urls] : cases) {
    Attr attr = read(id, text);
    EXPECT_EQ(urls_of(attr), urls) << text;
    EXPECT_EQ(has_local_url(attr, arena), urls.starts_with('#')) << text;
    std::string expected;
    visit_urls(attr, arena, [&](css::Url& url) { expected += url.text = "#new"; });
    EXPECT_EQ(urls_of(attr), expected) << text;
  }
}

TEST_F(AttrTest, IdReferencesAreReadAndRewritten) {
  const struct {
    AttrId id;
    std::string_view text;
    std::string_view ids;
    std::string_view rewritten;
  } cases[] = {
      {AriaDetails, "a", "a", "x"},
      {AriaOwns, "a b", "ab", "x x"},
      {End, "a.end+1s;click;b.c.click;d.repeat(2)", "abd", "x.end+1;click;x.c.click;x.repeat(2)"},
      {Id, "a", "", "a"},
      {Class, "a", "", "a"},
  };
  for (const auto& [id, text, ids, rewritten] : cases) {
    Attr attr = read(id, text);
    std::string seen;
    read_id_references(attr, [&](std::string_view reference) { seen += reference; });
    EXPECT_EQ(seen, ids);
    visit_id_references(attr, [](std::string_view& reference) { reference = "x"; });
    EXPECT_EQ(attr.to_value_string(), rewritten);
  }
}

}  // namespace
}  // namespace zuph::collections
