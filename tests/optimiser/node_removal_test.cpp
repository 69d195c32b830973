/*
 * Checks jobs that refuse unsupported content, or that remove nodes by kind, attribute, link or
 * script. Precheck answers with an error, which the helpers compare as text, while the others edit
 * the document. Removal is held back where a reference or a sheet depends on the node, so several
 * jobs have one table for what goes and one for what stays. An element that ran a script may be
 * kept and emptied, if a selector counts or tests it.
 */
#include "optimiser/job_testing.hpp"
#include "optimiser/jobs/precheck.hpp"
#include "optimiser/jobs/remove_comments.hpp"
#include "optimiser/jobs/remove_desc.hpp"
#include "optimiser/jobs/remove_doctype.hpp"
#include "optimiser/jobs/remove_elements_by_attr.hpp"
#include "optimiser/jobs/remove_metadata.hpp"
#include "optimiser/jobs/remove_raster_images.hpp"
#include "optimiser/jobs/remove_scripts.hpp"
#include "optimiser/jobs/remove_style_element.hpp"
#include "optimiser/jobs/remove_title.hpp"
#include "optimiser/jobs/remove_xml_proc_inst.hpp"

namespace zuph::optimiser {
namespace {

TEST(Precheck, RefusesTheFirstThingThatIsNotSupported) {
  const Precheck checks{.preclean_checks = true};
  // The first match in document order decides, so the script is reported and not the `set` after
  // it. The scheme in a link is compared without regard to case.
  for (const auto* input :
       {"<script/><set/>", R"-(<g onpointerdown="a()"/>)-", R"(<a xlink:href="JavaScript:a"/>)"}) {
    expect_error(checks, input, "scripting is not supported");
  }
  // The element is judged before its own attributes: `animate` is reported, not its `onbegin`
  // handler.
  expect_error(checks, R"(<animate onbegin="a"/><script/>)", "animation is not supported");
  expect_error(checks, R"(<g systemLanguage="en"/>)",
               "conditional processing attributes is not supported");
  expect_error(checks, R"(<use xlink:href="a.svg#b"/>)",
               "the `xlink:href` attribute is referencing an external object 'a.svg#b' which is "
               "not supported");
  // An empty `systemLanguage` passes, and an `image` may point outside the document where a `use`
  // may not.
  expect_unchanged(checks, {R"(<g systemLanguage=""/><use xlink:href="#a"/>)",
                            R"(<image xlink:href="a.png"/>)"});
  expect_unchanged(Precheck{}, {"<script/>"});
}

TEST(RemoveComments, KeepsThoseThatMatchAPattern) {
  const auto keeping = [](std::vector<PreservePattern> list) { return RemoveComments{list}; };
  // By default a comment stays when `!` is its very first character, which the space in ` !b`
  // prevents. Comments outside the root go as well.
  expect_rewrites(RemoveComments{}, {{"<!--a--><!-- !b--><!--!c-->", "<!--!c-->"},
                                     {"<!--a--><svg/><!--b-->", "<svg/>"}});
  // An empty list replaces the default, so even `!a` goes.
  expect_rewrites(keeping({}), {{"<g><!--!a--></g>", "<g/>"}});
  // Patterns are searched for, not matched whole: `b` is found inside `abc`, while `^x` fails on
  // `ax`.
  expect_rewrites(keeping({{"^x"}, {"b"}}), {{"<!--abc--><!--ax-->", "<!--abc-->"}});
  // Patterns are tried in order, so `a` matches before the invalid `(` is reached. On its own, in
  // the next check, `(` makes the job fail and the result is an error message.
  expect_unchanged(keeping({{"a"}, {"("}}), {"<!--a-->"});
  EXPECT_FALSE(output_of(keeping({{"("}}), "<!--a-->").starts_with("<svg"));
}

TEST(RemoveXMLProcInst, RemovesOnlyTheDeclaration) {
  expect_rewrites(RemoveXMLProcInst{}, {{R"(<?xml version="1.0"?><?xml-stylesheet a?><svg/>)",
                                         "<?xml-stylesheet a?><svg/>"}});
  // No document type reaches the tree, so there is nothing for its job to remove.
  expect_unchanged(RemoveDoctype{}, {R"(<?xml version="1.0"?><!--a--><svg/>)"});
}

TEST(RemoveByKind, RemovesTheElementWhereverItStands) {
  expect_rewrites(RemoveTitle{}, {{"<title>a</title><g><title/></g>", "<g/>"}});
  // An XHTML `style` is removed like an SVG one.
  expect_rewrites(
      RemoveStyleElement{},
      {{"<g><style>a{fill:red}</style></g>", "<g/>"},
       {R"(<g><style xmlns="http://www.w3.org/1999/xhtml">a{fill:red}</style></g>)", "<g/>"}});
  expect_rewrites(RemoveMetadata{}, {{R"(<g><metadata><g id="a"/></metadata></g>)", "<g/>"}});
}

TEST(RemoveMetadata, KeepsWhatThePictureDependsOn) {
  // The last row depends on counting: without `metadata` the group would become the first child
  // and turn red.
  expect_unchanged(RemoveMetadata{}, {
                                         R"(<metadata><path id="a"/></metadata><use href="#a"/>)",
                                         "<metadata><style>g{fill:red}</style></metadata><g/>",
                                         "<metadata><h:style xmlns:h='http://www.w3.org/1999/"
                                         "xhtml'>g{fill:red}</h:style></metadata><g/>",
                                         "<metadata/><g/><style>g:first-child{fill:red}</style>",
                                     });
}

TEST(RemoveDesc, RemovesBoilerplateUnlessToldToRemoveAll) {
  expect_rewrites(
      RemoveDesc{},
      {{"<desc> </desc><desc>Created with A</desc><desc>Created using B</desc><g/>", "<g/>"}});
  // The phrase must open the text, so a line break in front of it keeps the element.
  expect_unchanged(RemoveDesc{}, {"<desc>A cat</desc>", "<desc>\nCreated with A</desc>"});
  expect_rewrites(RemoveDesc{true}, {{"<desc>A cat</desc><g/>", "<g/>"}});
}

TEST(RemoveElementsByAttr, ComparesWholeNames) {
  // Group `a` goes with its child. Ids are compared with their case, and `x` must be a whole entry
  // of the class list, which it is in `y x` but not in `xx`.
  expect_rewrites(RemoveElementsByAttr{{"a"}, {"x"}},
                  {{R"(<g id="a"><g/></g><g id="A"/><g class="y x"/><g class="xx"/>)",
                    R"(<g id="A"/><g class="xx"/>)"}});
}

TEST(RemoveRasterImages, GoesByExtensionOrMediaType) {
  expect_rewrites(RemoveRasterImages{},
                  {
                      {R"(<image href="a.png?x=1.2"/><image xlink:href="b.jpeg"/><g/>)", "<g/>"},
                      {R"(<image href="data:image/gif;base64,AA"/><g/>)", "<g/>"},
                  });
  // The extension must end the path, so `gift.svg`, `pngs/` and `a.png/b` do not count. A data
  // link goes by its media type, and `href` takes precedence over `xlink:href`.
  expect_unchanged(
      RemoveRasterImages{},
      {
          R"(<image href="gift.svg"/><image xlink:href="pngs/icon.svg"/><image href="a.png/b"/>)",
          R"(<image href="data:image/svg+xml,a.png"/><image href="a.svg" xlink:href="a.png"/>)",
      });
}

TEST(RemoveScripts, LeavesNoWayToRunOne) {
  // The scheme is recognised despite a leading space, a tab inside the word and mixed case, since
  // browsers ignore these too. The text `b` goes with its link because characters outside a `text`
  // are not drawn, while `label` stands inside one and stays. An animation that would put a script
  // into `href` goes as well.
  expect_rewrites(
      RemoveScripts{},
      {
          {R"(<script>a</script><g onclick="a" onpointerdown="b" id="c"/>)", R"(<g id="c"/>)"},
          {R"(<filter onload="a"/><script xmlns="http://www.w3.org/1999/xhtml"/>)", "<filter/>"},
          {R"(<a xlink:href=" Java&#9;Script:a">b<g/></a>)", "<g/>"},
          {R"(<text><a href="data:TEXT/HTML,a">label</a></text>)", "<text>label</text>"},
          {R"(<a href="b"><set attributeName="href" to="javascript:a"/></a>)", R"(<a href="b"/>)"},
          {R"(<foreignObject><p srcdoc="a" src="javascript:a" data="b.png"/></foreignObject>)",
           R"(<foreignObject><p data="b.png"/></foreignObject>)"},
      });
}

TEST(RemoveScripts, KeepsThePicture) {
  // With `rect+rect`, taking the script out would make the second rect the direct neighbour of the
  // first and turn it red, so an empty script holds the place. A link is treated alike: its child
  // replaces it, unless the link hands down a fill or transform, is needed by a selector such as
  // `a rect`, or has another link directly around or inside it.
  expect_rewrites(
      RemoveScripts{},
      {
          // An empty handler runs nothing, and is there for `[onclick]`, but not for its text.
          {R"x(<style>[onclick]{fill:red}</style><rect onclick="x()" onload="y()"/>)x",
           R"(<style>[onclick]{fill:red}</style><rect onclick=""/>)"},
          {R"x(<style>[onclick="x()"]{fill:red}</style><rect onclick="x()"/>)x",
           R"x(<style>[onclick="x()"]{fill:red}</style><rect onclick=""/>)x"},
          {R"x(<style>[onclick]{fill:red}</style><foreignObject><p onclick="x()"/></foreignObject>)x",
           R"(<style>[onclick]{fill:red}</style><foreignObject><p onclick=""/></foreignObject>)"},
          // Where elements are counted, what ran a script stays in its place, doing nothing.
          {R"(<style>rect+rect{fill:red}</style><rect/><script href="a.js">a()</script><rect/>)",
           R"(<style>rect+rect{fill:red}</style><rect/><script/><rect/>)"},
          {R"(<style>rect+rect{fill:red}</style><rect/><h:script xmlns:h="http://www.w3.org/1999/xhtml" src="a.js"/><rect/>)",
           R"(<style>rect+rect{fill:red}</style><rect/><h:script xmlns:h="http://www.w3.org/1999/xhtml"/><rect/>)"},
          {R"x(<style>rect+rect{fill:red}</style><rect/><set attributeName="onclick" to="a()"/><rect/>)x",
           R"x(<style>rect+rect{fill:red}</style><rect/><set to="a()"/><rect/>)x"},
          {R"x(<style>rect+rect{fill:red}</style><a href="javascript:a()"><rect/></a><rect/>)x",
           R"(<style>rect+rect{fill:red}</style><a><rect/></a><rect/>)"},
          // A link to a script gives way to its children only where it passes nothing down.
          {R"x(<style>a rect{fill:red}</style><a href="javascript:a()"><rect/></a>)x",
           R"(<style>a rect{fill:red}</style><a><rect/></a>)"},
          {R"x(<a href="javascript:a()" fill="red" transform="scale(2)"><rect/></a>)x",
           R"x(<a fill="red" transform="scale(2)"><rect/></a>)x"},
          {R"x(<a xlink:href="javascript:a()" xlink:title="a" target="_top"><rect/></a>)x",
           "<rect/>"},
          {R"x(<style>.b{fill:red}</style><a href="javascript:a()"><rect/></a>)x",
           R"(<style>.b{fill:red}</style><rect/>)"},
          // A link that a selector tests stays, leading nowhere but to the document.
          {R"x(<style>[href]{fill:red}</style><a href="javascript:a()"><rect/></a>)x",
           R"(<style>[href]{fill:red}</style><a href=""><rect/></a>)"},
          {R"x(<style>[*|href]+rect{fill:red}</style><a xlink:href="javascript:a()"/><rect/>)x",
           R"(<style>[*|href]+rect{fill:red}</style><a xlink:href=""/><rect/>)"},
          // Chromium draws no link that stands directly in another, nor what it holds.
          {R"x(<a><a href="javascript:a()"><rect/></a></a>)x", "<a><a><rect/></a></a>"},
          {R"x(<a href="javascript:a()"><a><rect/></a></a><g><a href="javascript:a()"><a/></a></g>)x",
           "<a><a><rect/></a></a><g><a><a/></a></g>"},
      });
}

}  // namespace
}  // namespace zuph::optimiser
