/*
 * Checks the facts that a `Context` derives from a document: which ids are referenced, what links
 * and animations act on, what style sheets may test, and whether there are scripts. `Loaded`
 * parses a snippet and pairs the document with its context, and the tables build a new one for
 * each row, so no fact carries over between rows. The last tests keep one context through several
 * edits instead, to pin down when a fact may be older than the tree and when a stale one must stop
 * the program.
 */
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "ast/context.hpp"
#include "ast/facts/link_roles.hpp"
#include "ast/facts/stale_fact.hpp"
#include "ast/support.hpp"

namespace zuph::ast {
namespace {

/// A document of `content` and its facts.
struct Loaded {
  // Binds `xlink`, `h` for XHTML, and `e` for a namespace that means nothing to a renderer. The
  // content lands inside the root, processing instructions included.
  explicit Loaded(const std::string& content)
      : document(test::load(R"(<svg xmlns:xlink="http://www.w3.org/1999/xlink" xmlns:e="urn:e" )"
                            R"(xmlns:h="http://www.w3.org/1999/xhtml">)" +
                            content + "</svg>")),
        context(*document) {}

  Element by_id(std::string_view id) const { return test::by_id(*document, id); }

  // Declared before `context`, which is built from it: members are initialised in this order and
  // destroyed in reverse, so the document also outlives the context.
  std::unique_ptr<Document> document;
  Context context;
};

// Ids are compared as decoded, so `url(#a%20b)` refers to `a b`. The pinned rows hold the id in
// text that is kept or matched as written, such as a list of animation values or an attribute of
// another namespace.
TEST(References, AreFoundEverywhereAndRawOnesPin) {
  const struct {
    const char* content;
    const char* id;
    bool pinned;
  } cases[] = {
      {R"x(<g fill="url(#a%20b)"/>)x", "a b", false},
      {R"(<symbol><use xlink:href="#a"/></symbol>)", "a", false},
      {R"(<style>@media print{g{fill:url(#a)}}</style>)", "a", false},
      {R"(<set begin="a.end"/>)", "a", false},
      {R"(<set begin="0s; fade-in.end"/>)", "fade-in", true},
      {R"x(<animate values="red;url(#a)"/>)x", "a", true},
      {R"(<g style="fill:url('#a b');stroke"/>)", "a b", true},
      {R"(<style>#a.k{fill:red}}</style>)", "a", true},
      {R"(<g e:link="#a.1"/>)", "a.1", true},
      {R"(<use href=" #a"/>)", "a", true},
  };
  for (const auto& [content, id, pinned] : cases) {
    Loaded loaded(content);
    EXPECT_TRUE(loaded.context.references().is_referenced(id)) << content;
    EXPECT_EQ(loaded.context.references().is_pinned(id), pinned) << content;
    // Guards against an answer of yes to every id, which the rows with broken CSS could otherwise
    // hide.
    EXPECT_FALSE(loaded.context.references().is_referenced("other")) << content;
  }
}

TEST(References, TellWhichIdsMoreThanOneElementHolds) {
  Loaded loaded(R"x(<g id="a"/><g><text id="a"/></g><g id="b"/><animate values="url(#c)"/>)x");
  const References& references = loaded.context.references();
  // Renderers differ on which holder of a shared id a link finds, but nothing links to it here.
  EXPECT_TRUE(references.is_held_twice("a") && references.is_pinned("a"));
  // Asks by id and by element, as both forms have to agree that sharing an id is not a reference.
  EXPECT_FALSE(references.is_referenced("a") || references.is_referenced(loaded.by_id("a")));
  EXPECT_TRUE(references.is_held("b"));
  EXPECT_FALSE(references.is_held_twice("b") || references.is_pinned("b"));
  // Pinned by raw text, which no element holds.
  EXPECT_TRUE(references.is_pinned("c"));
  EXPECT_FALSE(references.is_held_twice("c") || references.is_held("c"));
}

// Reuse passes down from the target of a `use` to what it contains, but not up to what contains
// the target.
TEST(References, TellWhatAUseDraws) {
  Loaded loaded(R"(<g id="outer"><g id="a"><g id="inner"/></g></g><use href="#a"/>)");
  EXPECT_TRUE(loaded.context.references().is_reused(loaded.by_id("inner")));
  EXPECT_FALSE(loaded.context.references().is_reused(loaded.by_id("outer")));
}

// Outline targets are those whose shape alone matters to the link: text on a path, motion along
// one, and a `use` inside a `clipPath`. A plain `use`, a `fill` and a pattern's link to its
// template are none of these.
TEST(References, TellWhatALinkMakesOfItsTarget) {
  Loaded loaded(
      R"(<textPath href="#t"/><mpath xlink:href="#m"/><clipPath><use href="#c"/></clipPath>)"
      R"(<pattern href="#p"/><use id="u1" href="#s"/><use id="u2" xlink:href="#s"/>)"
      R"x(<use id="u3" href="#a" xlink:href="#b"/><g fill="url(#f)"/>)x");
  const References& references = loaded.context.references();
  for (const char* id : {"t", "m", "c"}) EXPECT_TRUE(references.is_outline_target(id)) << id;
  for (const char* id : {"p", "s", "f"}) EXPECT_FALSE(references.is_outline_target(id)) << id;
  EXPECT_TRUE(references.is_pattern_template("p"));
  EXPECT_FALSE(references.is_pattern_template("t") || references.is_pattern_template("f"));
  // `LinkRoles` finds the same without a context when asked for outlines alone.
  EXPECT_TRUE(LinkRoles(loaded.document->root(), LinkRoles::kOutline).is_outline_target("c"));

  // Joins the ids of the `use` elements in the order given, so the comparison checks the order as
  // well as the members.
  const auto ids_of = [&](std::string_view target) {
    std::string ids;
    for (const Element use : references.uses_of(target)) ids += *use.text_of(AttrId::Id);
    return ids;
  };
  EXPECT_EQ(ids_of("s"), "u1u2");
  // Renderers follow `href` where both are given.
  EXPECT_EQ(ids_of("a"), "u3");
  // `u3` names `b` only in the `xlink:href` that its `href` overrides, so `b` has no use.
  EXPECT_EQ(ids_of("b"), "");
  EXPECT_EQ(ids_of("f"), "");
}

// Only the target of a `tref` counts: `b` has no link, and `c` has one from a `textPath`. The link
// to `missing` has no target and must do no harm to the others.
TEST(LinkRoles, TellWhichTextATRefDraws) {
  Loaded loaded(R"(<text id="a"/><text id="b"/><text id="c"/><textPath href="#c"/>)"
                R"(<text><tref href="#a"/><tref xlink:href="#missing"/></text>)");
  const LinkRoles links(loaded.document->root(), LinkRoles::kText);
  EXPECT_TRUE(links.is_tref_source(loaded.by_id("a")));
  EXPECT_FALSE(links.is_tref_source(loaded.by_id("b")) || links.is_tref_source(loaded.by_id("c")));
}

// `animateMotion` has no link, so it acts on its parent `a`, and counts as a change of
// `transform`. The `set` sits in `a` too, but its link moves the effect on `x` to `b`, and `a`
// must not be reported for it.
TEST(Animations, TargetTheParentUnlessLinked) {
  Loaded loaded(R"(<g id="a"><animateMotion/><set href="#b" attributeName="x"/></g><use id="b"/>)");
  const Animations& animations = loaded.context.animations();
  EXPECT_TRUE(animations.is_animated(loaded.by_id("a"), AttrId::Transform));
  EXPECT_FALSE(animations.is_animated(loaded.by_id("a"), AttrId::XGeometry));
  EXPECT_TRUE(animations.is_animated(loaded.by_id("b"), AttrId::XGeometry));
}

// Names are collected from inside `:not()` and `:is()` as well, and each by its kind: `i` is
// mentioned as an id and not as a class. The space between the two parts is a descendant
// combinator, which looks at no sibling.
TEST(Sheets, KnowWhatSelectorsMention) {
  Loaded loaded("<style>:not(.k) :is(#i, rect[x]){fill:red}</style>");
  const Sheets& sheets = loaded.context.sheets();
  EXPECT_TRUE(sheets.mentions_class("k") && sheets.mentions_id("i") &&
              sheets.mentions_element("rect") && sheets.mentions_attribute("x"));
  EXPECT_FALSE(sheets.mentions_class("i") || sheets.tests_siblings());
  // The rule is never closed, so the sheet is taken to mention any class at all.
  EXPECT_TRUE(Loaded("<style>a{</style>").context.sheets().mentions_class("any"));
  EXPECT_TRUE(Loaded(R"(<?xml-stylesheet href="a.css"?>)").context.has_stylesheets());
  // A blank sheet, or one with nothing but `@charset`, styles nothing and does not count.
  EXPECT_FALSE(Loaded("<style> </style>").context.has_stylesheets());
  EXPECT_FALSE(Loaded(R"(<style>@charset "utf-8";</style>)").context.has_stylesheets());
}

TEST(Sheets, ReadTheStyleElementsThatRenderersRead) {
  const auto mentions_k = [](const std::string& content) {
    // The temporary lives to the end of the full expression, and the result is a plain `bool`, so
    // nothing refers to the document afterwards.
    return Loaded(content).context.sheets().mentions_class("k");
  };
  // Parsed, and what they mention is known.
  for (const char* type : {"", "text/css", "TEXT/Css"}) {
    // An empty `type` counts as CSS, and case does not matter.
    const std::string style = std::string("<style type='") + type + "'>.k{fill:red}</style>";
    EXPECT_TRUE(mentions_k(style)) << type;
    EXPECT_FALSE(Loaded(style).context.sheets().has_css_out_of_sight()) << type;
  }
  // Renderers pass over these, so they mention nothing.
  for (const char* style :
       {"<style type=' text/css'>.k{}</style>", "<style type='text/css;charset=utf-8'>.k{}</style>",
        "<style type='text/less'>.k{}</style>", "<h:style type='text/cssx'>.k{}</h:style>",
        "<e:style>.k{}</e:style>"}) {
    EXPECT_FALSE(mentions_k(style)) << style;
  }
  // Kept unparsed, and so it may mention anything.
  EXPECT_TRUE(mentions_k("<h:style type='TEXT/CSS'>.a{}</h:style>"));
}

// CSS out of sight selects by name, id, class or ancestry, and tests no attribute but `id` and
// `class`; a held text with a `[` may test any. What the import holds as written agrees.
TEST(Sheets, TellWhatCssOutOfSightMayTest) {
  const struct {
    const char* sheet;
    bool out_of_sight;
    bool tests_fill;
    bool tests_class;
  } cases[] = {
      {"<style>@import url(x.css);</style>", true, false, true},
      {R"(<?xml-stylesheet href="x.css"?>)", true, false, true},
      {R"(<h:link rel="stylesheet" href="x.css"/>)", true, false, true},
      {"<h:style>.a{fill:red}</h:style>", true, false, true},
      {"<style>.a{fill:red</style>", true, false, true},
      {"<style>.a\\5b x{fill:red</style>", true, false, true},
      {"<h:style>[x]{fill:red}</h:style>", true, true, true},
      {"<style>[x]{fill:red</style>", true, true, true},
      {R"(<style>@charset "utf-8"; a{</style>)", true, false, true},
      // Texts that parse to no rule are no sheet.
      {R"(<style>@charset "utf-8";</style>)", false, false, false},
      {"<style><!-- /* [x] */ --></style>", false, false, false},
      {"<h:style>/* a{ */</h:style>", false, false, false},
      // Read sheets test what their selectors name.
      {"<style>@media print{.a{fill:red}}</style>", false, false, false},
      {"<style>g:not([fill]){stroke:red}</style>", false, true, false},
      {"<style>@import url(x.css);g:not([fill]){stroke:red}</style>", true, true, true},
  };
  for (const auto& [sheet, out_of_sight, tests_fill, tests_class] : cases) {
    // The `g` has a class and a fill that no complete rule in the table matches, so a possible
    // match can come only from CSS out of sight.
    Loaded loaded(std::string(sheet) + R"(<g id="g" class="k" fill="#ff0000"/>)");
    Sheets& sheets = loaded.context.sheets();
    EXPECT_EQ(sheets.has_css_out_of_sight(), out_of_sight) << sheet;
    EXPECT_EQ(sheets.mentions_attribute("fill"), tests_fill) << sheet;
    // A class selector in a sheet that was read is no test of the `class` attribute: `.a` inside
    // `@media print` leaves this false.
    EXPECT_EQ(sheets.mentions_attribute("class"), tests_class) << sheet;
    EXPECT_EQ(sheets.mentions_id("g"), tests_class) << sheet;
    EXPECT_EQ(sheets.may_match(loaded.by_id("g")), out_of_sight) << sheet;
    const Element g = loaded.by_id("g");
    // An attribute that a selector may test keeps its text unparsed. With `g:not([fill])` that
    // holds for `fill` alone, while a held `[x]` may stand for any attribute, so both are kept.
    EXPECT_EQ(g.find(AttrId::Fill)->is_unparsed(), tests_fill) << sheet;
    EXPECT_EQ(g.find(AttrId::Class)->is_unparsed(), tests_class) << sheet;
  }
}

// A held text is read token by token, as a browser reads it, for every form that counts.
TEST(Sheets, ReadWhatAHeldTextCounts) {
  using enum Counting;
  const std::pair<std::string_view, Counting> cases[] = {
      {"defs+rect{", Elements},
      {"a ~ b{", Elements},
      {"a/**/+b{", Elements},
      {"a:first-child{", Elements},
      {"a:LAST-CHILD{", Elements},
      {":only-child{", Elements},
      {":first-of-type{", Elements},
      {":last-of-type{", Elements},
      {":only-of-type{", Elements},
      {":nth-child(2){", Elements},
      {":nth-last-child(2){", Elements},
      {":nth-of-type(2){", Elements},
      {":nth-last-of-type(2){", Elements},
      {":nth-ch\\69ld(2){", Elements},
      {"svg:has(defs){", Elements},
      {":empty{", Texts},
      {"a+b,:\\65mpty{", Texts},
      {":is(:empty){", Texts},
      {":/**/empty{", Texts},
      // Nothing here counts.
      {"a>b{", None},
      {R"(a{content:"+ ~ :empty"})", None},
      {"/* a+b :first-child */", None},
      {".a\\2b b{", None},
      {"a::first-letter{", None},
      {"first-child{", None},
      {":not(.a){", None},
  };
  // One answer covers the whole text, and `Texts` outranks `Elements`: `a+b,:\65mpty{` has both a
  // sibling combinator and an escaped `:empty`, and gives `Texts`. Escapes are resolved within
  // their token, so the `\2b` in `.a\2b b{` is a plus sign in a class name and no combinator.
  for (const auto& [text, counting] : cases) EXPECT_EQ(may_count(text), counting) << text;
}

// What zuph reads counts siblings beside removed elements, and may test `:empty`; an `@import`
// or a link does neither. Moving drawn elements allows for any CSS out of sight.
TEST(Sheets, TellWhatCountsAndWhatEmptyTests) {
  const struct {
    const char* sheet;
    bool counts;
    bool tests;
    const char* empty;  // of `g`, `rect` and `text`
  } cases[] = {
      {"<style>defs+rect{fill:red}</style>", true, true, "nnn"},
      {"<style>a{fill:red}</style>", false, false, "nnn"},
      {"<style>@import url(x.css);</style>", false, true, "nnn"},
      {R"(<?xml-stylesheet href="x.css"?>)", false, true, "nnn"},
      {R"(<h:link rel="stylesheet" href="x.css"/>)", false, true, "nnn"},
      {"<style>a{fill:red}}}{{</style>", false, true, "nnn"},
      {"<style>defs+rect{fill:red}}}{{</style>", true, true, "nnn"},
      {"<h:style>rect:last-child{fill:red}</h:style>", true, true, "nnn"},
      {"<style type='text/css'>:\\65mpty+rect{fill:red}}}{{</style>", true, true, "yyy"},
      {"<h:style>g:empty{fill:red}</h:style>", true, true, "yyy"},
      {"<style>g:empty+rect{fill:red}</style>", true, true, "ynn"},
      {"<style>G:empty{fill:red}</style>", true, true, "ynn"},
      {"<style>@media print{text:empty{fill:red}}</style>", true, true, "nny"},
      {"<style>:empty{fill:red}</style>", true, true, "yyy"},
      {"<style>rect:not(:empty){fill:red}</style>", true, true, "yyy"},
      {"<style>g:has(>:empty){fill:red}</style>", true, true, "yyy"},
      {"<style>g{&amp;:empty{fill:red}}</style>", true, true, "yyy"},
      {"<style>@import url(x.css);g:empty{fill:red}</style>", true, true, "ynn"},
  };
  for (const auto& [sheet, counts, tests, empty] : cases) {
    Loaded loaded(std::string(sheet) + R"(<g id="g"/><rect id="rect"/><text id="text"/>)");
    const Sheets& sheets = loaded.context.sheets();
    // The narrower question. An `@import` may test siblings but is not taken to count them, so its
    // row has false here and true below.
    EXPECT_EQ(sheets.counts_siblings(), counts) << sheet;
    EXPECT_EQ(sheets.tests_siblings(), tests) << sheet;
    std::string tested;
    // Builds one letter for each element, in the order of the `empty` column. A sheet that was
    // read narrows `g:empty` to `g` and gives `ynn`, and `G:empty` does the same. A held text is
    // not narrowed, so `g:empty` in an `h:style` gives `yyy`, as do forms where `:empty` stands
    // alone or inside another pseudo-class or a nested rule.
    for (const char* id : {"g", "rect", "text"}) {
      tested += sheets.may_test_empty(loaded.by_id(id)) ? 'y' : 'n';
    }
    EXPECT_EQ(tested, empty) << sheet;
  }
}

// The two questions differ: the namespace, SVG or XHTML, decides whether it is a style element,
// and the `type` then decides whether it holds a sheet. `text/less` passes the first and fails the
// second. The elements here are empty, so neither answer depends on their content.
TEST(Sheets, AreHeldByStyleElementsOfACssType) {
  const struct {
    const char* content;
    bool is_style;
    bool holds_sheet;
  } cases[] = {
      {R"(<style id="s" type="TEXT/css"/>)", true, true},
      {R"(<style id="s" type="text/less"/>)", true, false},
      {R"(<h:style id="s"/>)", true, true},
      {R"(<style xmlns="http://www.w3.org/1999/xhtml" id="s"/>)", true, true},
      {R"(<p xmlns="http://www.w3.org/1999/xhtml"><style id="s" type="text/less"/></p>)", true,
       false},
      {R"(<e:style id="s"/>)", false, false},
      {R"(<style xmlns="urn:e" id="s"/>)", false, false},
  };
  for (const auto& [content, is_style, holds] : cases) {
    const Loaded loaded(content);
    EXPECT_EQ(is_style_element(loaded.by_id("s")), is_style) << content;
    EXPECT_EQ(holds_sheet(loaded.by_id("s")), holds) << content;
  }
}

// Besides script elements and event attributes, a link counts when its scheme is `javascript:`
// once spaces, tabs and case are set aside, when it opens HTML data, or when an animation gives it
// such a value.
TEST(Scripts, AreDetectedInEveryGuise) {
  for (const char* content :
       {"<script/>", "<h:script/>", R"(<g onpointerdown=""/>)", R"(<filter onload=""/>)",
        R"(<a xlink:href=" Java&#9;Script:f"/>)", R"(<a href="data:TEXT/HTML,a"/>)",
        R"(<a><set attributeName="href" to="javascript:f"/></a>)", R"(<h:iframe srcdoc=""/>)"}) {
    EXPECT_TRUE(Loaded(content).context.uses_scripts()) << content;
  }
  // Near misses: `e:script` and `e:once` belong to another namespace, though the second begins
  // with `on`, and an `image` may show SVG data without counting as a script.
  for (const char* content : {"<e:script/>", R"(<g e:once="1"/>)", R"(<a href="about:blank"/>)",
                              R"(<image href="data:image/svg+xml,a"/>)"}) {
    EXPECT_FALSE(Loaded(content).context.uses_scripts()) << content;
  }
}

// Within a job the facts stay as first found, even when an edit makes them out of date, so that
// one job works from one consistent view. `catch_up` is the way to see the edits before the next
// job.
TEST(Facts, ServeTheirJobAfterItsEditsAndCatchUpWhenAsked) {
  Loaded loaded(R"(<use id="u" href="#a"/><g id="a"/>)");
  Context& context = loaded.context;
  context.begin_job();
  EXPECT_TRUE(context.references().is_referenced("a"));
  loaded.by_id("u").remove();
  EXPECT_TRUE(context.references().is_referenced("a"));
  // What a link makes of its target is of the same age as the rest.
  EXPECT_TRUE(context.references().is_use_target("a"));
  // Still lists the `use` that was removed, so a job must not take this list for what is in the
  // tree.
  EXPECT_EQ(context.references().uses_of("a").size(), 1U);
  context.catch_up();
  const References& caught_up = context.references();
  EXPECT_FALSE(caught_up.is_referenced("a"));
  // Nothing was edited since the last call, so the facts are kept and not built again, which the
  // equal address shows.
  context.catch_up();
  EXPECT_EQ(&context.references(), &caught_up);
}

// Release builds trust a finding that a job carries over, as no job brings in what it denies.
TEST(Facts, StopWhenAFindingCarriedIntoALaterJobHasBecomeUntrue) {
  // The deaths below happen only where facts are checked, so without the checks the test would
  // fail.
  if (!kChecksFacts) GTEST_SKIP() << "release builds trust their facts";
  using Ask = void (*)(Context&);
  const struct {
    const char* content;
    Ask ask;
    const char* fact;
  } cases[] = {
      {R"(<script id="n"/>)", [](Context& context) { context.uses_scripts(); }, "uses_scripts"},
      {R"(<set id="n" attributeName="x"/>)", [](Context& context) { context.animations(); },
       "animations"},
      {R"(<style id="n">g{fill:red}</style>)", [](Context& context) { context.has_stylesheets(); },
       "sheets"},
  };
  for (const auto& [content, ask, fact] : cases) {
    Loaded loaded(std::string(R"(<g id="g"/>)") + content);
    const Element added = loaded.by_id("n");
    // Taken out before the first question, so that the context finds nothing of the kind. The
    // element stays usable, and is put back later to make that finding untrue.
    added.remove();
    loaded.context.begin_job();
    ask(loaded.context);
    // Other edits leave the finding true.
    loaded.by_id("g").remove();
    // A new job carries the finding over, and asking again checks it: removing the `g` must not
    // set the check off.
    loaded.context.begin_job();
    ask(loaded.context);

    loaded.document->root_element()->append_child(added);
    loaded.context.begin_job();
    // The statement runs in a child process, so this one has not asked since the element came
    // back. `fact` is matched against what the child prints, which ties the stop to the right
    // fact.
    EXPECT_DEATH(ask(loaded.context), fact) << content;
    // Likewise past a catch-up within the job that brought it in.
    added.remove();
    // Drops the finding from the first half, so that the next question starts from a document
    // without the element.
    loaded.context.forget_facts();
    ask(loaded.context);
    loaded.document->root_element()->append_child(added);
    // This time no new job begins, and the catch-up alone must lead to the check.
    loaded.context.catch_up();
    EXPECT_DEATH(ask(loaded.context), fact) << content;
  }
}

// Covers an answer remembered for one element, where the test above covers those about the whole
// document.
TEST(Facts, StopWhenTheRulesAnElementMatchedHaveChanged) {
  if (!kChecksFacts) GTEST_SKIP() << "release builds trust their facts";
  Loaded loaded(R"(<style>.k{fill:red}</style><g id="a" class="k"/><g id="b"/>)");
  const Element element = loaded.by_id("a");
  Sheets& sheets = loaded.context.sheets();
  EXPECT_EQ(sheets.rules_for(element).size(), 1U);
  loaded.by_id("b").remove();
  // Removing another element leaves the answer true, so asking again passes the check.
  EXPECT_EQ(sheets.rules_for(element).size(), 1U);
  // Without its class, `a` no longer matches `.k`, and the remembered answer of one rule is wrong.
  element.remove_attribute(AttrId::Class);
  EXPECT_DEATH(sheets.rules_for(element), "rules_for");
}

}  // namespace
}  // namespace zuph::ast
