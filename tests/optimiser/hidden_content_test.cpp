/*
 * Checks four jobs that drop content without visible effect: hidden elements, unused definitions,
 * empty text and empty containers. The helpers turn each row into a document of its own, run the
 * job and compare the output, so an expected "" stands for a bare root. The rewriting tables show
 * what must go. The unchanged ones hold near misses, where a removal would alter the picture or
 * break a reference.
 */
#include "optimiser/job_testing.hpp"
#include "optimiser/jobs/remove_empty_containers.hpp"
#include "optimiser/jobs/remove_empty_text.hpp"
#include "optimiser/jobs/remove_hidden_elems.hpp"
#include "optimiser/jobs/remove_useless_defs.hpp"

namespace zuph::optimiser {
namespace {

TEST(RemoveHiddenElems, RemovesWhatCannotShow) {
  // Removal has to cascade within one run: the transparent line is the sole user of gradient `a`,
  // so once it goes, the gradient and the emptied `defs` go too. A child can undo an inherited
  // `hidden`, so that group stays and loses just the line that inherits it. With a script present,
  // the transparent line stays but the blank `defs` still goes.
  expect_rewrites(
      RemoveHiddenElems{},
      {
          {R"(<g display="none"><line/></g><g style="opacity:0"><line/></g><line visibility="hidden"/>)",
           ""},
          {R"(<circle r="0"/><ellipse rx="0" ry="5"/><rect height="0mm"/><image width="0"/>)", ""},
          {R"(<path/><path d="M1 1"/><polygon/><polyline/>)", ""},
          {R"svg(<defs><linearGradient id="a"/><symbol id="b"/></defs><line opacity="0" fill="url(#a)"/>)svg",
           ""},
          {R"(<defs><rect id="a" width="0"/></defs><use href="#a"/>)", ""},
          {R"(<g visibility="hidden"><line/><line style="visibility:visible"/></g>)",
           R"(<g visibility="hidden"><line style="visibility:visible"/></g>)"},
          {R"(<defs> </defs><mask id="a"/><line opacity="0"/><script/>)",
           R"(<mask id="a"/><line opacity="0"/><script/>)"},
          // Under a sheet, a transparent path stays and other transparent shapes do not.
          {R"(<style>g{fill:red}</style><path opacity="0" d="M0 0h9"/><rect opacity="0" width="9"/>)",
           R"(<style>g{fill:red}</style><path opacity="0" d="M0 0h9"/>)"},
          // `display` does not apply to a marker, which draws wherever it is referenced.
          {R"(<style>g{fill:red}</style><marker id="m" display="none"><path d="M0 0h9"/></marker><g display="none"><line/></g>)",
           R"(<style>g{fill:red}</style><marker id="m" display="none"><path d="M0 0h9"/></marker>)"},
      });
  RemoveHiddenElems options;
  // With this switch off the zero circle stays, while the zero-width rect still goes.
  options.circle_r_zero = false;
  expect_rewrites(options, {{R"(<circle r="0"/><rect width="0"/>)", R"(<circle r="0"/>)"}});
}

TEST(RemoveHiddenElems, KeepsWhatMayShow) {
  // A zero or hidden value is not the last word. The `style` radius of 5px beats the attribute's
  // 0, an animation may raise the opacity later, and a print rule hides nothing on screen. A path
  // with a lone move can still carry a marker.
  expect_unchanged(
      RemoveHiddenElems{},
      {
          R"(<circle r="0%"/><circle r="0" style="r:5px"/><line visibility="collapse"/>)",
          R"(<line opacity="0"><animate attributeName="opacity" to="1"/></line>)",
          R"(<g><set attributeName="visibility" to="visible"/><line visibility="hidden"/></g>)",
          R"(<path><animate attributeName="d" to="M0 0h1"/></path>)",
          R"(<style>@keyframes a{to{opacity:1}}</style><line opacity="0"/>)",
          R"(<style>@media print{line{display:none}}</style><line/>)",
          R"svg(<marker id="a"/><path d="M1 1" marker-end="url(#a)"/>)svg",
          R"(<g id="a" visibility="visible"/><use href="#a" visibility="hidden"/>)",
          // A flood in user space fills the filter region of a path that draws nothing itself.
          R"svg(<filter id="f" filterUnits="userSpaceOnUse"><feFlood/></filter><path d="M5 5" filter="url(#f)"/>)svg",
      });
}

TEST(RemoveHiddenElems, KeepsWhatOthersDependOn) {
  // An element can matter without being drawn. `switch` picks its first eligible child even under
  // `display="none"`, so dropping that group would bring up the line. A transparent `tspan` still
  // pushes `b` along, and a clip path uses its circle's outline whatever the opacity.
  expect_unchanged(
      RemoveHiddenElems{},
      {
          R"(<svg xmlns="http://www.w3.org/2000/svg" display="none"><line/></svg>)",
          R"svg(<g display="none" visibility="hidden"><linearGradient id="a"><stop/></linearGradient></g><line stroke="url(#a)"/>)svg",
          R"(<g display="none"><style>a{fill:red}</style></g>)",
          R"(<g visibility="hidden"><g id="a"><line/></g></g><use href="#a"/>)",
          R"(<switch><g display="none"/><line/></switch>)",
          R"(<text><tspan opacity="0">a</tspan>b</text>)",
          R"svg(<g filter="url(#a)"><rect width="9" opacity="0"/><line/></g>)svg",
          R"svg(<clipPath id="a"><circle r="1" opacity="0"/></clipPath><g clip-path="url(#a)"/>)svg",
          R"(<style>line+g{fill:red}</style><line display="none"/><g/>)",
          // The lone move widens the box that sizes the group's filter region.
          R"svg(<filter id="f"><feFlood/></filter><g filter="url(#f)"><path d="M0 0"/><rect x="5" y="5" width="1" height="1"/></g>)svg",
      });
}

TEST(RemoveUselessDefs, KeepsOnlyWhatCanBeUsed) {
  // A shape drawn through `use` inherits from the `use`, not from its place in `defs`, so path `a`
  // can leave its red group. A gradient without an id cannot be referenced, even outside `defs`.
  expect_rewrites(
      RemoveUselessDefs{},
      {
          {R"(<defs><g fill="red"><path id="a"/><line/></g></defs>)",
           R"(<defs><path id="a"/></defs>)"},
          {R"(<defs><!--a--><rect><set/></rect></defs><linearGradient><stop/></linearGradient>)",
           ""},
      });
  // The content of a pattern does inherit from the group around the pattern, so this red wrapper
  // stays. An animation without `href` acts on its parent, which ties `clock` to its rect.
  expect_unchanged(
      RemoveUselessDefs{},
      {
          R"(<defs id="a"><line/></defs>)",
          R"(<defs><style>a{fill:red}</style><script/><set href="#a"/><font><glyph/></font></defs>)",
          R"(<defs><g fill="red"><pattern id="a"><rect/></pattern></g></defs>)",
          R"(<defs><rect><animate id="clock"/></rect></defs>)",
          // Unwrapped, the gradient would match `defs>linearGradient` and change colour.
          R"svg(<style>defs>linearGradient>stop{stop-color:red}</style><defs><g><linearGradient id="a"><stop stop-color="blue"/></linearGradient></g></defs><rect fill="url(#a)"/>)svg",
      });
}

TEST(RemoveEmptyText, RemovesTextWithoutCharacters) {
  expect_rewrites(RemoveEmptyText{},
                  {{"<text> </text><text>a<tspan/><tref/></text>", "<text>a</text>"}});
  // No comma follows the `defs` literal, so it joins the next one into a single document: the
  // `tref` there points at text `a`, whose two spaces count under `xml:space="preserve"`.
  expect_unchanged(RemoveEmptyText{},
                   {
                       R"(<text>a<tspan> </tspan>b<tref xlink:href="#a"/></text>)",
                       R"(<text id="a"/><script/>)",
                       "<switch><text/><line/></switch>",
                       R"(<defs><text id="a">  </text></defs>)"
                       R"(<text>a<tref xml:space="preserve" xlink:href="#a"/>b</text>)",
                   });
  expect_unchanged(RemoveEmptyText{.text = false, .tspan = false, .tref = false},
                   {"<text/><text><tspan/><tref/></text>"});
}

TEST(RemoveEmptyContainers, RemovesThoseWithoutEffect) {
  // Losing the inner group empties the outer one, which must then go in the same run.
  expect_rewrites(RemoveEmptyContainers{}, {
                                               {"<g><g> </g></g><a/><pattern/>", ""},
                                           });
  // An empty container may still paint through a filter set by a sheet, hold the space between `a`
  // and `b`, be the chosen child of a `switch`, or be the neighbour that `g+rect` needs.
  expect_unchanged(RemoveEmptyContainers{},
                   {
                       R"(<g><!--a--></g><svg/><mask id="a"/><pattern href="#b"/>)",
                       "<switch><mask/><g/></switch>",
                       R"svg(<style>g{filter:url(#a)}</style><g/>)svg",
                       R"(<font><glyph unicode=" "/></font><text>a<a> </a>b</text>)",
                       R"(<g id="a"/><script/>)",
                       R"(<style>g+rect{fill:red}</style><g/><rect/>)",
                   });
}

}  // namespace
}  // namespace zuph::optimiser
