/*
 * Checks the job that shortens or drops ids and the job that puts a prefix on ids and classes.
 * Both must change a name together with its mentions, and leave it alone where a mention cannot be
 * followed. Each row is a separate document, so a script or a broken sheet in one does not affect
 * the next.
 */
#include <string>

#include "optimiser/job_testing.hpp"
#include "optimiser/jobs/cleanup_ids.hpp"
#include "optimiser/jobs/prefix_ids.hpp"

namespace zuph::optimiser {
namespace {

// clang-format off
TEST(CleanupIds, RenamesEachMentionOnceAndDropsTheRest) {
  // Renaming happens in one step: `aria-owns="b a"` becomes `a b`, whereas turning `b` into `a`
  // and then `a` into `b` would leave `b b`. A dangling `#a` reserves the name `a`, so `é` becomes
  // `b`; otherwise the broken link would start to find something.
  expect_rewrites(CleanupIds{}, {
      {R"x(<g id="unused"/><g id="123"/><rect style="fill:url(#123)"/>)x", R"x(<g/><g id="b"/><rect style="fill:url(#b)"/>)x"},
      {R"(<g aria-owns="b a"/><g id="a"/><g id="b"/>)", R"(<g aria-owns="a b"/><g id="b"/><g id="a"/>)"},
      {R"(<g id="é"/><use href="#%C3%A9"/><use href="#a"/>)", R"(<g id="b"/><use href="#b"/><use href="#a"/>)"},
      // Renderers differ on which holder of a shared id a link finds: the first or the last.
      {R"x(<g id="a"/><path id="a" fill="url(#a)"/><g id="long"/><use href="#long"/><g id="u"/>)x",
       R"x(<g id="a"/><path id="a" fill="url(#a)"/><g id="b"/><use href="#b"/><g/>)x"},
      {R"x(<g id="x"/><use href="#x"/><set to="url(#a)"/>)x", R"x(<g id="b"/><use href="#b"/><set to="url(#a)"/>)x"},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" id="x"><g id="x y"/></svg>)",
       R"(<svg xmlns="http://www.w3.org/2000/svg" id="a"><g id="x y"/></svg>)"},
      // A sheet that holds no rule is none.
      {R"(<style>@charset "utf-8";</style><g id="unused"/>)", R"(<style>@charset "utf-8";</style><g/>)"},
  });
}

TEST(CleanupIds, LeavesIdsThatItCannotFollow) {
  // These rows cover ids shared by several elements, a declaration without a colon, an unclosed
  // rule and a script. An unmentioned id inside `defs` stays as well, unlike the unmentioned ones
  // in the table above.
  expect_unchanged(CleanupIds{}, {
      R"(<set id="fade-in"/><set begin="fade-in.end"/>)",
      R"(<g><rect id="x"/></g><g id="x"/><set begin="x.end"/>)",
      R"(<g id="x"/><g id="x"/>)",
      R"x(<g id="g"/><rect style="fill:url(#g);stroke"/>)x",
      R"(<defs><g id="x"/></defs>)",
      R"(<style>a{</style><g id="x"/>)",
      R"(<script/><g id="x"/>)",
  });
}

TEST(CleanupIds, HonoursItsOptions) {
  constexpr std::string_view kInput = R"(<g id="a"/><g id="k1"/><g id="x"/><use href="#x"/>)";
  CleanupIds job;
  job.minify = false;
  expect_rewrites(job, {{kInput, R"(<g/><g/><g id="x"/><use href="#x"/>)"}});
  job = {};
  job.preserve = {{"a"}};
  job.preserve_prefixes = {{"k"}};
  expect_rewrites(job, {{kInput, R"(<g id="a"/><g id="k1"/><g id="b"/><use href="#b"/>)"}});
  job = {};
  job.remove = false;
  // A script otherwise stops this job, so `force` is what lets the ids be renamed. Single letters
  // give 52 names: `n51` becomes `Z`, then `n52` is `aa` and `n53` is `ba`, the first letter
  // changing fastest.
  job.force = true;
  std::string many = "<script/>";
  for (int i = 0; i < 54; ++i) many += "<g id=\"n" + std::to_string(i) + "\"/>";
  EXPECT_TRUE(output_of(job, many).ends_with(R"(<g id="Z"/><g id="aa"/><g id="ba"/></svg>)"));
}

TEST(PrefixIds, PrefixesNamesAndAllThatMentionsThem) {
  // An id is one name even with a space in it, while a class list is split into names. `p__y`
  // already has the prefix and gets no second one. A link into `f.svg` names an id of another
  // document and is left.
  expect_rewrites(PrefixIds{.prefix = {PrefixGenerator::Type::Prefix, "p"}}, {
      {R"x(<use id="a b" class="x p__y" href="f.svg#a" fill="url(#a%20b)"/><set begin="c.end+1s"/>)x",
       R"x(<use id="p__a b" class="p__x p__y" href="f.svg#a" fill="url(#p__a%20b)"/><set begin="p__c.end+1s"/>)x"},
      {"<style>@media print{#a :not(.x){fill:url(#b)}}</style>", "<style>@media print{#p__a :not(.p__x){fill:url(#p__b)}}</style>"},
      {R"(<p xmlns="http://www.w3.org/1999/xhtml" id="a" class=" x y"/>)", R"(<p xmlns="http://www.w3.org/1999/xhtml" id="p__a" class="p__x p__y"/>)"},
      // Neither is a sheet.
      {R"(<style type="text/less">}</style><g id="a" class="x"/>)", R"(<style type="text/less">}</style><g id="p__a" class="p__x"/>)"},
      {R"(<style>@charset "utf-8";</style><g id="a" class="x"/>)", R"(<style>@charset "utf-8";</style><g id="p__a" class="p__x"/>)"},
  });
  // An empty generator falls back to the word `prefix`, and ids and classes are switched
  // separately.
  expect_rewrites(PrefixIds{.prefix = {}, .prefix_ids = false}, {{R"(<g id="a" class="x"/>)", R"(<g id="a" class="prefix__x"/>)"}});
}

TEST(PrefixIds, LeavesNamesThatMustStay) {
  expect_unchanged(PrefixIds{.prefix = {PrefixGenerator::Type::None, ""}}, {R"(<g id="a"/>)"});
  // Prefixing `a` would give `prefix__a`, which the second row already holds. Selectors such as
  // `[id^=a]` or `[class=x]` test the text of the name, so a prefix would stop them matching.
  expect_unchanged(PrefixIds{}, {
      R"x(<g id="a"/><use href="#a"/><set to="url(#a)"/>)x",
      R"(<g id="a"/><g id="prefix__a"/>)",
      R"(<style>.x{fill:red</style><g class="x"/>)",
      R"(<style>[id^=a]{fill:red}</style><g id="ab"/>)",
      R"(<style>[href="#a"]{fill:red}</style><g id="a"/><use href="#a"/>)",
      R"(<style>[class=x]{fill:red}</style><g class="x"/>)",
      // CSS out of sight may select by either.
      R"(<style>@import url(x.css);</style><g id="a" class="x"/>)",
      R"(<?xml-stylesheet href="x.css"?><svg xmlns="http://www.w3.org/2000/svg"><g id="a" class="x"/></svg>)",
      R"(<style>}}{{</style><g id="a" class="x"/>)",
  });
}
// clang-format on

}  // namespace
}  // namespace zuph::optimiser
