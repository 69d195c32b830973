#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ast/class_list.hpp"
#include "ast/document.hpp"
#include "ast/serialise.hpp"
#include "ast/support.hpp"
#include "ast/visitor.hpp"

namespace zuph::ast {
namespace {

using test::by_id;
using test::load;
using test::text_of;

template <class Elements>
std::string names(const Elements& elements) {
  std::string joined;
  for (const Element element : elements) joined += element.name().local_name();
  return joined;
}

void expect_links_agree(const Node& parent) {
  const Node* previous = nullptr;
  for (const Node& child : parent.children()) {
    EXPECT_EQ(child.parent(), &parent);
    EXPECT_EQ(child.previous_sibling(), previous);
    expect_links_agree(child);
    previous = &child;
  }
  EXPECT_EQ(parent.last_child(), previous);
}

TEST(Tree, EditsKeepTheLinksInAgreement) {
  using Edit = void (*)(Node& a, Node& b, Node& c);
  const std::pair<Edit, std::string_view> cases[] = {
      {[](Node& a, Node&, Node&) { a.remove(); }, "<r><b><x/><y/></b><c/></r>"},
      {[](Node& a, Node& b, Node&) { b.append_child(a); }, "<r><b><x/><y/><a/></b><c/></r>"},
      {[](Node& a, Node&, Node& c) { a.insert_before(c); }, "<r><c/><a/><b><x/><y/></b></r>"},
      {[](Node& a, Node& b, Node&) { b.replace_with(a); }, "<r><a/><c/></r>"},
      {[](Node&, Node& b, Node&) { b.replace_with(*b.last_child()); }, "<r><a/><y/><c/></r>"},
      {[](Node&, Node& b, Node&) { b.replace_with_children(); }, "<r><a/><x/><y/><c/></r>"},
      {[](Node& a, Node& b, Node&) { b.remove(), b.replace_with(a); }, "<r><a/><c/></r>"},
  };
  for (const auto& [edit, expected] : cases) {
    const auto document = load("<r><a/><b><x/><y/></b><c/></r>");
    edit(*document->get(2), *document->get(3), *document->get(6));
    EXPECT_EQ(text_of(document->root()), expected);
    for (NodeId id = 0; id < document->node_count(); ++id) expect_links_agree(*document->get(id));
  }
}

/// An attribute that `element` does not have.
Attr new_attr(Document& document, Element element) {
  return Attr::parse(*element.attr_id_from_name("y", document.arena()), "1", document.arena());
}

TEST(Tree, CountsEveryEdit) {
  using Edit = void (*)(Document& document, Element a, Element b);
  const Edit edits[] = {
      [](Document&, Element a, Element) { a.remove(); },
      [](Document&, Element a, Element b) { b.append_child(a); },
      [](Document&, Element a, Element b) { a.node().prepend_child(b); },
      [](Document&, Element a, Element b) { a.node().insert_before(b); },
      [](Document&, Element a, Element b) { b.node().replace_with(a); },
      [](Document&, Element a, Element) { a.replace_with_children(); },
      [](Document&, Element a, Element) { a.node().remove_children(); },
      [](Document&, Element a, Element) { a.node().set_text_content("t"); },
      [](Document& document, Element a, Element) { a.rename(ElementId::Rect, document.arena()); },
      [](Document&, Element a, Element) { a.remove_attribute(AttrId::Id); },
      [](Document&, Element a, Element) {
        a.remove_attributes_if([](const Attr&) { return true; });
      },
      [](Document& document, Element a, Element) {
        a.set_attribute(
            Attr::parse(*a.attr_id_from_name("x", document.arena()), "1", document.arena()));
      },
      [](Document& document, Element, Element) { document.renumber(); },
      [](Document& document, Element, Element b) { b.append_attribute(new_attr(document, b)); },
      [](Document&, Element a, Element b) { b.insert_attributes(0, {a.attributes().front()}); },
      [](Document&, Element a, Element) { a.take_attributes(0, 1); },
      [](Document&, Element a, Element) { a.replace_attributes({}); },
      [](Document& document, Element, Element b) {
        b.append_attribute(new_attr(document, b));
        std::size_t swapped[] = {1, 0};
        b.reorder_attributes(swapped);
      },
  };
  for (std::size_t i = 0; i < std::size(edits); ++i) {
    const auto document = load(R"(<r><a id="a"><x/></a><b id="b"/></r>)");
    const std::uint64_t before = document->edit_count();
    edits[i](*document, by_id(*document, "a"), by_id(*document, "b"));
    EXPECT_GT(document->edit_count(), before) << "edit " << i;
  }

  // Reading is not an edit, and neither is an edit that finds nothing to do.
  const auto document = load(R"(<r><a id="a"><x/></a></r>)");
  const std::uint64_t before = document->edit_count();
  const Element a = by_id(*document, "a");
  EXPECT_EQ(names(document->root().descendants()), "rax");
  EXPECT_FALSE(a.remove_attribute(AttrId::Class));
  EXPECT_EQ(a.remove_attributes_if([](const Attr&) { return false; }), 0);
  document->create_element(a.name());
  EXPECT_EQ(document->edit_count(), before);
}

TEST(Tree, ChangesTheAttributeListOnlyThroughTheElement) {
  using Edit = void (*)(Element a);
  const std::pair<Edit, std::string_view> cases[] = {
      {[](Element a) { a.insert_attributes(1, a.take_attributes(2, 2)); },
       R"(<a p="1" s="3" t="4" q="2"/>)"},
      {[](Element a) {
         const Attributes old = a.replace_attributes({a.attributes()[3]});
         a.append_attribute(old.front());
       },
       R"(<a t="4" p="1"/>)"},
      {[](Element a) {
         std::size_t sources[] = {2, 0, 3, 1};
         a.reorder_attributes(sources);
         EXPECT_EQ(std::vector<std::size_t>(std::begin(sources), std::end(sources)),
                   (std::vector<std::size_t>{0, 1, 2, 3}));
       },
       R"(<a s="3" p="1" t="4" q="2"/>)"},
  };
  for (const auto& [edit, expected] : cases) {
    const auto document = load(R"(<a p="1" q="2" s="3" t="4"/>)");
    edit(*document->root_element());
    EXPECT_EQ(text_of(document->root()), expected);
  }
  // The list can be read and its values changed, but not resized or replaced.
  static_assert(std::is_same_v<decltype(std::declval<Element>().attributes()), std::span<Attr>>);
}

// A reader puts the declarations first, so the writer, which writes the tree's order, must find
// them there after any change of the list.
TEST(Tree, KeepsTheNamespaceDeclarationsFirst) {
  using Edit = void (*)(Element a, Attr declaration, Attr other);
  const std::pair<Edit, std::string_view> cases[] = {
      {[](Element a, Attr declaration, Attr) { a.append_attribute(declaration); },
       R"(<a xmlns:p="u" xmlns:q="v" x="1" y="2"/>)"},
      {[](Element a, Attr declaration, Attr) { a.set_attribute(declaration); },
       R"(<a xmlns:p="u" xmlns:q="v" x="1" y="2"/>)"},
      {[](Element a, Attr declaration, Attr other) {
         a.insert_attributes(0, {other, declaration});
       },
       R"(<a xmlns:q="v" xmlns:p="u" z="3" x="1" y="2"/>)"},
      {[](Element a, Attr declaration, Attr other) {
         a.replace_attributes({other, declaration, a.attributes()[0]});
       },
       R"(<a xmlns:q="v" xmlns:p="u" z="3"/>)"},
      {[](Element a, Attr, Attr) {
         std::size_t sources[] = {2, 1, 0};
         a.reorder_attributes(sources);
       },
       R"(<a xmlns:p="u" y="2" x="1"/>)"},
  };
  for (const auto& [edit, expected] : cases) {
    const auto document = load(R"(<a xmlns:p="u" x="1" y="2"/>)");
    const Element a = *document->root_element();
    parse::Arena& arena = document->arena();
    edit(a, Attr::parse(*a.attr_id_from_name("xmlns:q", arena), "v", arena),
         Attr::parse(*a.attr_id_from_name("z", arena), "3", arena));
    EXPECT_EQ(text_of(document->root()), expected);
  }
  // And a new element.
  const auto document = load("<a/>");
  const Element a = *document->root_element();
  parse::Arena& arena = document->arena();
  a.append_child(document->create_element(
      a.name(), {Attr::parse(*a.attr_id_from_name("x", arena), "1", arena),
                 Attr::parse(*a.attr_id_from_name("xmlns:q", arena), "v", arena)}));
  EXPECT_EQ(text_of(document->root()), R"(<a><a xmlns:q="v" x="1"/></a>)");
}

TEST(Tree, KeepsTheRootElementUnlessAnotherTakesItsPlace) {
  using Edit = void (*)(Document& document, Node& root);
  constexpr std::string_view kSource = "<!--c--><r><a/></r><!--d-->";
  const std::pair<Edit, std::string_view> cases[] = {
      {[](Document&, Node& root) { root.remove(); }, kSource},
      {[](Document& document, Node&) { document.root().remove_children(); }, "<r><a/></r>"},
      {[](Document& document, Node& root) { document.create_fragment().append_child(root); },
       kSource},
      {[](Document& document, Node& root) { root.replace_with(document.create_text("t")); },
       kSource},
      {[](Document&, Node& root) { root.first_child()->remove(), root.replace_with_children(); },
       "<!--c--><r/><!--d-->"},
      // Another element may take its place, and it may move among its siblings.
      {[](Document&, Node& root) { root.replace_with(*root.first_child()); },
       "<!--c--><a/><!--d-->"},
      {[](Document&, Node& root) { root.replace_with_children(); }, "<!--c--><a/><!--d-->"},
      {[](Document& document, Node& root) { document.root().append_child(root), root.remove(); },
       "<!--c--><!--d--><r><a/></r>"},
  };
  for (const auto& [edit, expected] : cases) {
    const auto document = load(kSource);
    edit(*document, *document->root_element());
    EXPECT_EQ(text_of(document->root()), expected);
    expect_links_agree(document->root());
  }
}

TEST(Tree, Navigates) {
  const auto document = load("<!----><r> <a> <x/> </a> <b><y/></b> </r><!---->");
  const Element root = *document->root_element();
  const Element a = *root.child_elements().begin();
  EXPECT_EQ(names(document->root().descendants()), "raxby");
  EXPECT_EQ(names(document->root().breadth_first()), "rabxy");
  EXPECT_EQ(names(a.descendants()), "x");
  EXPECT_EQ(names((*a.descendants().begin()).ancestors()), "ar");
  EXPECT_EQ(a.next_element_sibling()->previous_element_sibling(), a);
  EXPECT_FALSE(root.next_element_sibling() || root.parent_element());
  EXPECT_TRUE(document->root().contains(a) && !a.node().contains(a));
}

TEST(Tree, GivesTextContent) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"<title> \n</title>", ""},
      {"<title>\u00a0</title>", "\u00a0"},
      {"<title>a<!--b--><g> <?p c?></g></title>", "ab c"},
  };
  for (const auto& [source, expected] : cases) {
    EXPECT_EQ(load(source)->root_element()->node().text_content(), expected);
  }
}

TEST(Tree, ClonesAreIndependentAndRenumberingPutsDetachedNodesLast) {
  const auto document = load(R"(<svg><g id="g">a<style>b{c:d}</style></g></svg>)");
  const Element original = by_id(*document, "g");
  Node& copy = original.node().deep_clone(*document);
  original.node().replace_with(copy);
  original.remove_attribute(AttrId::Id);
  original.node().set_text_content("z");
  document->renumber();
  EXPECT_EQ(text_of(*document->get(2)), R"(<g id="g">a<style>b{c:d}</style></g>)");
  EXPECT_EQ(text_of(*document->get(6)), "<g>z</g>");
  for (NodeId id = 0; id < document->node_count(); ++id) EXPECT_EQ(document->get(id)->id(), id);
}

TEST(Tree, ForeseesTheIdsAfterReloading) {
  const auto document =
      load("<svg> <text>a<!---->b<tspan/> </text> <g/><style>a{b:c}</style>\n<g>a</g>z</svg>");
  document->get(5)->remove();
  const std::optional<NodeId> gone;
  WriteReport report;
  const auto text = serialise(document->root(), 0, &report);
  EXPECT_EQ(report.reloaded_ids,
            (std::vector<std::optional<NodeId>>{0, 1, gone, 2, 3, gone, 3, 4, gone, gone, 5, 6, 7,
                                                gone, 8, 9, 10}));
  // Each id is the one that the import gives.
  const auto reloaded = load(*text);
  for (NodeId id = 0; id < document->node_count(); ++id) {
    const auto twin = report.reloaded_ids[id];
    if (twin) {
      EXPECT_EQ(reloaded->get(*twin)->kind(), document->get(id)->kind()) << id;
    }
  }
  EXPECT_EQ(reloaded->node_count(), 11);
}

/// Writes down the hooks that the walk calls, `*` marking those inside a `<foreignObject>`.
struct Tracer : Visitor {
  using Result = tl::expected<void, std::string>;

  Result element(Element element, Context& context) {
    const std::string_view name = element.name().local_name();
    note(name, context);
    if (name == "s") context.flags.skip_children = true;
    if (name == "d") element.remove();
    if (name == "e") return tl::unexpected(std::string("stopped at e"));
    return {};
  }
  void exit_element(Element /*element*/, Context& context) { note("/", context); }
  void comment(Node& /*node*/, Context& context) { note("!", context); }

  void note(std::string_view what, const Context& context) {
    (*trace += what) += context.flags.in_foreign_object ? "* " : " ";
  }

  std::string* trace;
};

TEST(Walk, GoesOnAfterADetachedNodeAndStopsAtAFailure) {
  const auto document = load(
      "<r><s><x/></s><foreignObject><foreignObject><y/></foreignObject><z/></foreignObject>"
      "<d><w/></d><!----><e><v/></e><f/></r>");
  Context context(*document);
  std::string trace;
  EXPECT_EQ(visit<Tracer::Result>(Tracer{{}, &trace}, context).error(), "stopped at e");
  EXPECT_EQ(trace, "r s / foreignObject* foreignObject* y* /* /* z* /* /* d w / / ! e ");
  EXPECT_FALSE(context.flags.in_foreign_object || context.flags.skip_children);
}

TEST(Element, RenamesUnderItsPrefixAndKeepsItsChildren) {
  const auto document = load(R"(<s:rect xmlns:s="http://www.w3.org/2000/svg"><s:title/></s:rect>)");
  document->root_element()->rename(ElementId::Path, document->arena());
  EXPECT_EQ(text_of(document->root()),
            R"(<s:path xmlns:s="http://www.w3.org/2000/svg"><s:title/></s:path>)");
}

TEST(Element, SetsAttributesByNamesFromOutside) {
  const auto document = load(
      R"(<use xmlns:l="http://www.w3.org/1999/xlink" xmlns:p="u" xmlns:q="u" l:href="a" p:x=""/>)");
  const Element use = *document->root_element();
  parse::Arena& arena = document->arena();
  for (const char* name : {"", "a b", "a:b:c", "a=''/><b", "1", ":a", "no:a", "xmlns:xmlns"}) {
    EXPECT_FALSE(use.attr_id_from_name(name, arena)) << name;
  }
  for (const char* name : {"xlink:href", "q:x", "xml:lang", "xmlns:r", "href"}) {
    use.set_attribute(Attr::parse(*use.attr_id_from_name(name, arena), "v", arena));
  }
  // Declarations come first, as a reader puts them: the one set, and the one that a prefix needs.
  EXPECT_EQ(text_of(use), R"(<use xmlns:xlink="http://www.w3.org/1999/xlink" )"
                          R"(xmlns:l="http://www.w3.org/1999/xlink" xmlns:p="u" xmlns:q="u" )"
                          R"(xmlns:r="v" xlink:href="v" q:x="v" xml:lang="v" href="v"/>)");
}

// `fill` and `s:fill` are two attributes, even where `s` stands for SVG's namespace.
TEST(Element, TellsAttributesApartByNamespace) {
  const auto document =
      load(R"(<rect xmlns:s="http://www.w3.org/2000/svg" xmlns:t="http://www.w3.org/2000/svg" )"
           R"(s:fill="a" s:b="c"/>)");
  const Element rect = *document->root_element();
  parse::Arena& arena = document->arena();
  const auto named = [&](const char* name) { return *rect.attr_id_from_name(name, arena); };
  EXPECT_EQ(rect.find(AttrId::Fill), nullptr);
  EXPECT_EQ(rect.find(named("b")), nullptr);
  EXPECT_EQ(rect.find(named("t:b")), &rect.attributes()[3]);
  for (const char* name : {"fill", "t:fill", "b"}) {
    rect.set_attribute(Attr::parse(named(name), name, arena));
  }
  rect.remove_attribute(named("b"));
  // A plain one goes before its namesake, which resvg reads in its place.
  EXPECT_EQ(text_of(rect), R"(<rect xmlns:s="http://www.w3.org/2000/svg" )"
                           R"(xmlns:t="http://www.w3.org/2000/svg" fill="fill" t:fill="t:fill" )"
                           R"(s:b="c"/>)");
}

TEST(ClassList, TogglesTokensAndDropsAnEmptyAttribute) {
  const auto document = load(R"(<g class="a b a"/>)");
  const std::pair<std::string_view, std::string_view> steps[] = {
      {"c", R"(<g class="a b a c"/>)"}, {"a", R"(<g class="b c"/>)"},
      {"b", R"(<g class="c"/>)"},       {"c", "<g/>"},
      {"d", R"(<g class="d"/>)"},
  };
  for (const auto& [token, expected] : steps) {
    ClassList(*document->root_element()).toggle(token);
    EXPECT_EQ(text_of(document->root()), expected);
  }
}

}  // namespace
}  // namespace zuph::ast
