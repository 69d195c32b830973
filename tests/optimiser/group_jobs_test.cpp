/*
 * Tests the four jobs that move attributes between groups and their children or dissolve groups.
 * One hoists what children share, one pushes transforms down, one unwraps groups and one drops
 * what a group ignores. Each has cases that must change and a longer set that must not, where
 * moving an attribute would alter inheritance, the cascade, references or painting. The final test
 * uses large inputs to catch slow or deeply recursive handling.
 */
#include <string>

#include "optimiser/job_testing.hpp"
#include "optimiser/jobs/collapse_groups.hpp"
#include "optimiser/jobs/move_elems_attrs_to_group.hpp"
#include "optimiser/jobs/move_group_attrs_to_elems.hpp"
#include "optimiser/jobs/remove_non_inheritable_group_attrs.hpp"

namespace zuph::optimiser {
namespace {

// clang-format off
TEST(RemoveNonInheritableGroupAttrs, RemovesOnlyWhatAGroupIgnores) {
  // `vector-effect` is neither inherited nor applied to a group, so it goes. `opacity` and
  // `transform-origin` act on the group as a whole and stay.
  expect_rewrites(RemoveNonInheritableGroupAttrs{}, {
      {R"(<g vector-effect="none" transform-origin="1 2" opacity=".5"><rect vector-effect="none"/></g>)",
       R"(<g transform-origin="1 2" opacity=".5"><rect vector-effect="none"/></g>)"},
  });
  // An explicit `inherit` reads the value from the group even though the property is not inherited
  // by default. It counts in an attribute and in a `style`, in any case of letters.
  expect_unchanged(RemoveNonInheritableGroupAttrs{}, {
      R"(<g vector-effect="non-scaling-stroke"><path vector-effect="inherit"/></g>)",
      R"(<g vector-effect="non-scaling-stroke"><path style="vector-effect:INHERIT"/></g>)",
  });
}

TEST(MoveElemsAttrsToGroup, HoistsWhatAllChildrenShare) {
  // A shared value may replace the group's own, as red does tan, because no child was using tan.
  // Inner groups are done first: the nested one collects fill and stroke and then shares them with
  // the `<rect>` beside it, so both reach the outer group. A shared transform goes after the
  // group's own, since the outer one has to apply first. Comments between the children do not
  // count as children.
  expect_rewrites(MoveElemsAttrsToGroup{}, {
      {R"(<g stroke="tan"><path stroke="red" fill="red" color="red"/><!--a--><path color="red" fill="tan" stroke="red"/></g>)",
       R"(<g stroke="red" color="red"><path fill="red"/><!--a--><path fill="tan"/></g>)"},
      {R"(<g><g><path stroke="red" fill="red"/><path stroke="red" fill="red"/></g><rect fill="red" stroke="red"/></g>)",
       R"(<g fill="red" stroke="red"><g><path/><path/></g><rect/></g>)"},
      {R"x(<g transform="scale(2)"><path transform="rotate(9)"/><rect transform="rotate(9)"/></g>)x",
       R"x(<g transform="scale(2)rotate(9)"><path/><rect/></g>)x"},
      {R"(<g><path fill="currentColor"/><path fill="currentColor"/></g>)",
       R"(<g fill="currentColor"><path/><path/></g>)"},
  });
}

TEST(MoveElemsAttrsToGroup, KeepsWhatWouldMeanSomethingElse) {
  // Opacity is not inherited: on a group it fades the children as one picture, so overlaps would
  // look different. A `style` or a rule on the group beats an attribute put there. An underline
  // takes its colour from the group that sets it. In `font-size="2em"` the em is that of the
  // parent: under a group of 9 it gives 18, but on the group it would measure what lies outside. A
  // mask would be scaled along with a hoisted transform, and `currentColor` gives each child its
  // own colour.
  expect_unchanged(MoveElemsAttrsToGroup{}, {
      R"(<g><path fill="red"/></g>)",
      R"(<g><path opacity=".5"/><path opacity=".5"/></g>)",
      R"(<style>g{fill:tan}</style><g><path fill="red"/><path fill="red"/></g>)",
      R"(<g style="fill:tan"><path fill="red"/><path fill="red"/></g>)",
      R"(<g text-decoration="underline"><text fill="red"/><text fill="red"/></g>)",
      R"(<g><path fill="red"/><path id="a" fill="red"/></g>)",
      // resvg reads `s:fill` as `fill` once the plain one has gone.
      R"(<svg xmlns:s="http://www.w3.org/2000/svg"><g><path fill="red" s:fill="tan"/><path fill="red"/></g></svg>)",
      R"(<g fill="red"><path fill="inherit"/><path fill="inherit"/></g>)",
      R"(<g font-size="9"><text font-size="2em"/><text font-size="2em"/></g>)",
      R"(<g stroke-width="1em"><text font-size="9"/><text font-size="9"/></g>)",
      R"x(<g><path transform="scale(2)"/><path transform="scale(2)"/></g>)x",
      R"x(<g style="mask:url(#m)"><rect transform="scale(2)"/><rect transform="scale(2)"/></g>)x",
      R"x(<g><rect transform="scale(2)" transform-origin="1 1"/><rect transform="scale(2)"/></g>)x",
      R"x(<g><rect transform="scale(2)"><animateMotion/></rect><rect transform="scale(2)"/></g>)x",
      R"x(<g><g transform="scale(2)"><rect style="transform:inherit"/></g><g transform="scale(2)"/></g>)x",
      R"(<g><path fill="currentColor" color="red"/><path fill="currentColor" color="tan"/></g>)",
      R"(<g stroke="currentColor"><path color="red"/><path color="red"/></g>)",
  });
}

TEST(MoveGroupAttrsToElems, PushesTransformsAllTheWayDown) {
  // The group's transform is put in front of the child's, so the outer one still applies first. An
  // inner group only passes it on, and the path below receives it in the same run.
  expect_rewrites(MoveGroupAttrsToElems{}, {
      {R"x(<g transform="scale(2)"><text transform="rotate(9)"/><g><path/></g></g>)x",
       R"x(<g><text transform="scale(2)rotate(9)"/><g><path transform="scale(2)"/></g></g>)x"},
  });
  // One child that cannot take the transform, such as the circle, keeps it on the group for all. A
  // paint server, filter or reference may depend on the coordinates of the group or on the child
  // as it stands. A transform that cannot be read cannot be joined to another. `animateTransform`
  // and a rule in a sheet would replace the transform once it was on the child, instead of adding
  // to it.
  expect_unchanged(MoveGroupAttrsToElems{}, {
      R"x(<g transform="scale(2)"><path/><circle/></g>)x",
      R"x(<g transform="scale(2)"><path id="a"/></g>)x",
      R"x(<g transform="scale(2)" style="fill:url(#a)"><path/></g>)x",
      R"x(<g transform="scale(2)" aria-labelledby="a"><path/></g>)x",
      R"x(<g transform="scale(2)" filter="blur(1px)"><path/></g>)x",
      R"x(<g transform="scale(2"><path/><path transform="?"/></g>)x",
      R"x(<g transform="scale(2)"><path transform="inherit"/></g>)x",
      R"x(<g transform="scale(2)"><g><path style="transform:inherit"/></g></g>)x",
      R"x(<g transform="scale(2)"><path><animateTransform attributeName="transform"/></path></g>)x",
      R"x(<style>.a{transform:none}</style><g transform="scale(2)"><path class="a"/></g>)x",
  });
}

TEST(CollapseGroups, HandsAttributesDownAndUnwraps) {
  // For an inherited property the child's own value wins, `inherit` is replaced by the group's
  // value, and transforms are joined with the group's first. In the second case the path keeps
  // tan, its stroke turns red, and `id` and `color` are appended. Handing down and unwrapping are
  // separate steps: where opacity is animated or both elements have a class, `fill` still moves to
  // the child while the group stays with the rest.
  expect_rewrites(CollapseGroups{}, {
      {"<g><g><rect/><!--a--></g><g><g><circle/></g></g></g><path/>", "<rect/><!--a--><circle/><path/>"},
      {R"(<g id="a" fill="red" stroke="red" color="red"><g><path fill="tan" stroke="inherit"/></g></g>)",
       R"(<path fill="tan" stroke="red" id="a" color="red"/>)"},
      {R"x(<g transform="scale(2)"><path transform="rotate(9)"/></g>)x", R"x(<path transform="scale(2)rotate(9)"/>)x"},
      {R"(<g fill="red" opacity=".5"><path><set attributeName="opacity"/></path></g>)",
       R"(<g opacity=".5"><path fill="red"><set attributeName="opacity"/></path></g>)"},
      {R"(<g fill="red" id="a" class="a"><path class="b"/></g>)", R"(<g id="a" class="a"><path class="b" fill="red"/></g>)"},
      {R"(<g fill="red"><path style="fill:tan"/></g>)", R"(<path style="fill:tan" fill="red"/>)"},
      {R"(<style>.a{fill:red}</style><g stroke="red"><path class="a"/></g>)", R"(<style>.a{fill:red}</style><path class="a" stroke="red"/>)"},
      {R"(<g fill="currentColor"><path/></g>)", R"(<path fill="currentColor"/>)"},
      // A declaration handed down stands before the child's own attributes, where reading puts it.
      {R"(<g xmlns:a="urn:a" fill="red"><rect a:b="1" width="1"/></g>)", R"(<rect xmlns:a="urn:a" a:b="1" width="1" fill="red"/>)"},
      // A declaration that the group still needs stays with it: here for its own name.
      {R"(<svg:svg xmlns:svg="http://www.w3.org/2000/svg"><svg:g xmlns="http://www.w3.org/2000/svg" fill="red"><svg:rect><svg:set attributeName="opacity"/></svg:rect></svg:g></svg:svg>)",
       R"(<svg:svg xmlns:svg="http://www.w3.org/2000/svg"><svg:g xmlns="http://www.w3.org/2000/svg"><svg:rect fill="red"><svg:set attributeName="opacity"/></svg:rect></svg:g></svg:svg>)"},
      // Inherited properties, and custom ones, are inherited without the group too.
      {R"(<g><rect fill="inherit" style="--a:inherit"/></g>)", R"(<rect fill="inherit" style="--a:inherit"/>)"},
      {R"(<g><rect style="opacity:.5;{"/></g>)", R"(<rect style="opacity:.5;{"/>)"},
      // The inner group stays for its child's `inherit`, and takes the outer one's place.
      {R"(<g fill="red"><g><rect style="opacity:inherit"/></g></g>)", R"(<g fill="red"><rect style="opacity:inherit"/></g>)"},
  });
}

TEST(CollapseGroups, KeepsGroupsThatAffectThePicture) {
  // Opacities multiply: .5 on the group and .5 on the child show as .25, so one value cannot stand
  // for both. A blend mode mixes only within a group that has opacity. `display="none"` hides
  // everything below it, whatever a child says. `.a rect` and `svg>rect` depend on the group being
  // there or not. A `<use>` in a `<clipPath>` may point at a shape but not at a group, so moving
  // the `id` to the `<rect>` would start a clip that had no effect.
  expect_unchanged(CollapseGroups{}, {
      "<g/><switch><g><rect/></g></switch><clipPath><g><rect/></g></clipPath>",
      "<g><title>a</title><rect/></g>",
      "<g><rect><animate/></rect><rect/></g>",
      R"(<g fill="red"><g><rect/><rect/><desc/></g><rect/></g>)",
      R"(<g opacity=".5"><rect opacity=".5"/></g>)",
      R"(<g opacity=".5"><rect style="opacity:.5"/></g>)",
      R"(<g style="opacity:.5"><rect style="opacity:.5"/></g>)",
      R"(<g opacity=".5"><rect style="mix-blend-mode:multiply"/></g>)",
      R"(<g display="none"><rect display="inline"/></g>)",
      R"(<g style="fill:red"><rect fill="tan"/></g>)",
      R"(<g fill="tan" style="fill:red"><rect style="stroke:red"/></g>)",
      R"(<g font-size="9"><text font-size="2em"/></g>)",
      R"(<g font-size="9"><text style="font-size:2em"/></g>)",
      R"(<g stroke-width="1em"><text font-size="9"/></g>)",
      R"(<g text-decoration="underline" fill="red"><text fill="tan">a</text></g>)",
      R"(<g xml:space="preserve"><text> a</text></g><g style="white-space:pre"><text> a</text></g>)",
      R"(<g x="5"><rect/></g><g style="vector-effect:non-scaling-stroke"><rect/></g>)",
      R"(<g class="a" fill="red"><rect class="a" id="b"/></g>)",
      R"x(<g style="clip-path:url(#a)"><rect/></g><g filter="url(#a)"><rect/></g>)x",
      R"x(<g transform="scale(2)"><svg/></g><g transform="scale(2)"><rect transform-origin="1 1"/></g>)x",
      R"x(<g style="transform:scale(2)"><rect transform="rotate(9)"/></g>)x",
      R"(<style>.a rect{fill:red}</style><g class="a"><rect/></g>)",
      R"(<style>svg>rect{fill:red}</style><g><rect/></g>)",
      R"(<style>.a{opacity:.5}</style><g opacity=".5"><rect class="a"/></g>)",
      R"(<g id="a"><rect/></g><clipPath><use href="#a"/></clipPath>)",
      // A group that stays keeps the declaration of its own name.
      R"(<svg:svg xmlns:svg="http://www.w3.org/2000/svg"><svg:g xmlns="http://www.w3.org/2000/svg" class="a"><svg:rect class="b"/></svg:g></svg:svg>)",
      R"(<g id="a"><rect opacity=".5"/></g><set href="#a" attributeName="opacity"/>)",
      // Chromium draws no link that stands directly in another, nor what it holds.
      "<a><g><a><rect/></a></g></a>",
      // An id that two elements hold goes nowhere: a `<use>` that took it would draw nothing.
      R"(<defs><rect id="a"/></defs><g id="a"><use href="#a"/></g>)",
      // A child that sets its own colour resolves `currentColor` itself, to some renderers.
      R"(<g fill="currentColor"><path color="red"/></g><g style="stroke:currentColor"><path style="color:red"/></g>)",
      // What a child takes by `inherit` is the group's, which is no longer what is around it.
      R"(<g opacity=".3"><g><rect opacity="inherit"/></g></g>)",
      R"(<g><rect style="transform:inherit"/></g><g><rect x="inherit"/></g>)",
      // A shorthand takes its longhands from the group, as a declaration or an attribute.
      R"x(<g marker-start="url(#m)"><path marker="inherit" d="M0 0L5 5"/></g><g marker-start="url(#m)"><path style="marker:inherit" d="M0 0L5 5"/></g>)x",
      R"(<g><rect style="opacity:INHERIT;{"/></g>)",
      R"(<style>rect{opacity:inherit}</style><g><rect/></g>)",
      R"(<g style="opacity:.5"><g><rect style="opacity:inherit"/></g></g>)",
      // Where what a `var()` or an `env()` names is not set, the fallback is what it comes to.
      R"x(<g opacity=".3"><g><rect style="opacity:var(--a,var(--b,inherit))"/></g></g>)x",
      R"x(<g opacity=".3"><g><rect opacity="var(--a, INHERIT)"/></g></g>)x",
      R"x(<g opacity=".3"><g><rect style="opacity:env(a,inh\65rit)"/></g></g>)x",
      R"x(<style>rect{opacity:var(--a,inherit)}</style><g opacity=".3"><g><rect/></g></g>)x",
  });
}

// A value that was not read may be measured where it stands, or refused and so inherit: it is no
// override, and must not move. Some mean something else on a shape than on a group.
TEST(CollapseGroups, KeepsWhatItCannotReadWhereItIs) {
  // In the first case .1em is 8px on the text but would follow another font size on the group.
  // `20;` and `bold x` are invalid, so the child takes the group's value, and unwrapping as if
  // they were overrides would lose it. The same holds for a `var()` that comes to nothing: the
  // stroke is then the inherited red.
  expect_unchanged(CollapseGroups{}, {
      R"x(<g stroke-width="max(.1em, 1px)"><text font-size="80"/></g>)x",
      R"x(<g stroke-width="20"><path stroke-width="20;"/></g>)x",
      R"x(<g font-weight="900"><text font-weight="bold x"/></g>)x",
      R"x(<g fill="red" stroke="red"><path stroke="var(--a)"/></g>)x",
      R"x(<g dominant-baseline="hanging"><text dominant-baseline="no-change"/></g>)x",
      R"x(<g dominant-baseline="hanging"><text style="dominant-baseline:reset-size"/></g>)x",
      R"x(<g display="contents"><path/></g><g style="display:contents"><path/></g>)x",
  });
  // Only the plain outer group goes. The inner one keeps its `display`, which would hide the path
  // if it were set on the path itself.
  expect_rewrites(CollapseGroups{}, {
      {R"x(<g><g display="contents"><path/></g></g>)x", R"x(<g display="contents"><path/></g>)x"},
  });
}

TEST(MoveElemsAttrsToGroup, LeavesWhatItCannotReadOnTheChildren) {
  // Equal text is not an equal value: `max(.1em, 1px)` is 4px at a font size of 40 and 8px at 80.
  // Hoisting `20;` would replace the group's valid 20 by something that is refused.
  expect_unchanged(MoveElemsAttrsToGroup{}, {
      R"x(<g><text font-size="40" stroke-width="max(.1em, 1px)"/><text font-size="80" stroke-width="max(.1em, 1px)"/></g>)x",
      R"x(<g stroke-width="20"><path stroke-width="20;"/><path stroke-width="20;"/></g>)x",
      R"x(<g><path fill="var(--a)"/><path fill="var(--a)"/></g>)x",
      R"x(<g dominant-baseline="hanging"><text dominant-baseline="no-change"/><text dominant-baseline="no-change"/></g>)x",
  });
}
// clang-format on

TEST(CollapseGroups, CopesWithDeepNestingAndVeryManyAttributes) {
  std::string attributes, opening, closing;
  // The names `a0` to `a19999` differ and the values are empty, so the size lies in the number of
  // attributes. The group and the path both get the full set, and comparing each with each would
  // take 400 million steps.
  for (int i = 0; i < 20'000; ++i) attributes += " a" + std::to_string(i) + "=\"\"";
  for (int i = 0; i < 1000; ++i) {
    opening += "<g>";
    closing += "</g>";
  }
  const std::string path = "<path" + attributes + "/>";
  // The 1,000 plain groups and the one with attributes all go. The path has each attribute
  // already, so it comes out exactly as it went in.
  expect_rewrites(CollapseGroups{},
                  {{opening + "<g" + attributes + ">" + path + "</g>" + closing, path}});

  // Only `opening` is built again, since `closing` still holds the 1,000 end tags that match it.
  opening.clear();
  for (int i = 0; i < 1000; ++i) opening += R"(<g fill="red">)";
  // This time each level has something to hand down. The path ends up with a single `fill`, after
  // its own attributes, and one group with the same fill remains around it.
  expect_rewrites(
      CollapseGroups{},
      {{opening + path + closing, R"(<g fill="red"><path)" + attributes + R"( fill="red"/></g>)"}});
}

}  // namespace
}  // namespace zuph::optimiser
