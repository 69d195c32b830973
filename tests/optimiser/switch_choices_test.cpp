#include "optimiser/utils/switch_choices.hpp"

#include <string>

#include "ast/context.hpp"
#include "collections/attribute/attr_id.hpp"
#include "optimiser/job_testing.hpp"
#include "optimiser/jobs.hpp"

namespace zuph::optimiser {
namespace {

/// A `<switch>` draws its first child whose conditions hold, and each of these would draw
/// nothing or something else if any job removed, added, moved or re-conditioned its children.
constexpr std::string_view kSwitches =
    R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:x="urn:x" viewBox="0 0 9 9">
<switch><random/><path d="M0 0h9v9z"/></switch>
<switch><a><text/><g/><path d="M0 0h9v9z"/></a><path d="M0 0h9v9z"/></switch>
<switch> <title>a</title><desc>a</desc><!--a--><metadata/><x:a/><path d="M0 0h9v9z"/></switch>
<switch><style/><g/><g fill="red"><path d="M0 0h9v9z"/></g><defs/><linearGradient/><mask/>
  <linearGradient id="a"><stop stop-color="red"/></linearGradient><pattern/><text/><tspan/>
  <symbol systemLanguage="zz"/><path d=""/><path d="M0 0h9v9z" display="none"/>
  <path d="M0 0h9v9z" opacity="0"/><path d="M0 0h9v9z" visibility="hidden"/>
  <path d="M0 0h9v9z" systemLanguage=""/><path d="M9 0h9v9z" requiredExtensions="x"/>
  <polyline points="1 1"/><image width="9" height="9" href="a.png"/><path id="k" d="M0 0h1"/>
  <path d="M0 0h9v9z" fill="red"/><path d="M20 0h9v9z" fill="red"/><path d="M99 0h9v9z"/>
</switch>
</svg>)";

/// The kind and the conditions of every child of every `<switch>`, in order. A `<use>` of a shared
/// copy draws a path in the path's place, with its conditions.
std::string choices_in(const ast::Node& root) {
  std::string choices;
  for (const ast::Element element : root.descendants()) {
    if (!is_switch_choice(element)) continue;
    choices.append(element.is(ast::ElementId::Use) ? "path" : element.name().local_name());
    for (const ast::Attr& attr : element.attributes()) {
      if (in_group(attr.id(), collections::AttributeGroup::ConditionalProcessing)) {
        choices.append(" ").append(attr.name.local_name()).append("=" + attr.to_value_string());
      }
    }
    choices.append("\n");
  }
  return choices;
}

/// Every job, with the options that make it do the most.
Jobs every_job() {
  Jobs jobs;
  Jobs::describe(jobs,
                 []<class Record>(const char*, std::optional<Record>& slot) { slot.emplace(); });
  jobs.extend(Jobs::from_extends(Extends::Default));
  jobs.slot<Precheck>().reset();
  jobs.slot<RemoveElementsByAttr>()->ids = {"k"};
  jobs.slot<RemoveDesc>()->remove_any = true;
  jobs.slot<RemoveUselessStrokeAndFill>()->remove_none = true;
  return jobs;
}

// Chromium chooses among the children of a link that is a choice, as among the switch's own.
TEST(SwitchChoices, TakeALinkForWhatItHolds) {
  expect_unchanged(RemoveEmptyText{}, {"<switch><a><text/><path/></a></switch>"});
  expect_unchanged(RemoveEmptyContainers{}, {"<switch><a><g/><path/></a></switch>"});
}

TEST(SwitchChoices, NoJobRemovesAddsMovesOrReconditionsThem) {
  const Jobs jobs = every_job();
  Jobs::describe(jobs, [&](const char* key, const auto& record) {
    if (!record) return;
    std::string before;
    std::string after;
    const auto output = rewrite(std::string(kSwitches), [&](ast::Context& context) {
      before = choices_in(context.root());
      auto result = run_job([&](ast::Context& own) { return run(*record, own); }, context);
      after = choices_in(context.root());
      return result;
    });
    ASSERT_TRUE(output) << key << ": " << output.error().message;
    EXPECT_EQ(after, before) << key;
  });
}

// clang-format off
TEST(SwitchChoices, ScriptsGiveWayToWhatChoosesAsTheyDid) {
  expect_rewrites(RemoveScripts{}, {
      {R"(<switch><script/><path/></switch>)", R"(<switch><g/><path/></switch>)"},
      {R"(<switch><set attributeName="onclick" systemLanguage="en"/><path/></switch>)",
       R"(<switch><g systemLanguage="en"/><path/></switch>)"},
      {R"x(<switch><a href="javascript:f()" systemLanguage="en"><path/></a><path/></switch>)x",
       R"(<switch><a systemLanguage="en"><path/></a><path/></switch>)"},
  });
}
// clang-format on

}  // namespace
}  // namespace zuph::optimiser
