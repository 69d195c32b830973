#include "optimiser/jobs/merge_styles.hpp"

#include <algorithm>
#include <iterator>
#include <vector>

#include "ast/facts/sheets.hpp"
#include "ast/visitor.hpp"
#include "optimiser/utils/style_elements.hpp"

namespace zuph::optimiser {
namespace {

using ast::AttrId;
using ast::Element;
using ast::ElementId;

/// Both rules are valid only at the head of a sheet, and `@namespace` bears on all that follows.
bool must_stand_alone(const css::Rule& rule) {
  return rule.as<css::ImportRule>() || rule.as<css::NamespaceRule>();
}

/// Whether the `type` is one that resvg reads too: none, or `text/css` as written. It passes over
/// `type=""` and `TEXT/CSS`, which Chromium and librsvg read, so merged into such a sheet a rule
/// would stop applying there.
bool has_type_read_by_all(Element style) {
  const ast::Attr* type = style.find_local("type");
  return type == nullptr || (type->text() && *type->text() == "text/css");
}

/// A sheet for some media stays apart: resvg and librsvg apply `<style media="screen">` as if it
/// had no `media`, and skip every `@media` rule, so wrapped in one its rules would stop applying.
bool is_mergeable(Element style, const css::RuleList& rules) {
  const ast::Attr* media = style.find(AttrId::Media);
  const auto* queries = media ? media->get<css::MediaQueryList>() : nullptr;
  return (!media || (queries && queries->queries.empty())) && !is_alternative(style) &&
         has_type_read_by_all(style) && std::none_of(rules.begin(), rules.end(), must_stand_alone);
}

/// Makes one element of `<style><style>…</style></style>`.
void unwrap_inner_styles(Element style) {
  while (style.has_children() && style.node().first_child() == style.node().last_child()) {
    const auto inner = style.node().first_child()->element();
    if (!inner || !inner->is(ElementId::Style) || !inner->attributes().empty()) return;
    inner->replace_with_children();
  }
}

struct Merger : ast::Visitor {
  /// The sheet that takes the rules of those after it.
  css::RuleList* first = nullptr;
  std::vector<Element> spent;

  void element(Element element, ast::Context& context) {
    if (!element.is(ElementId::Style, ElementId::Unknown)) return;
    const bool qualifies = element.is(ElementId::Style) && ast::holds_sheet(element) &&
                           !context.flags.in_foreign_object;
    // Rules that moved up past a sheet that stays would begin to lose to it.
    if (!(qualifies && merge(element)) && ast::brings_css(element)) first = nullptr;
  }

  bool merge(Element style) {
    unwrap_inner_styles(style);
    css::RuleList* rules = rules_of(style);
    if (!rules) {
      if (ast::brings_css(style) || !style.child_elements().empty()) return false;
      spent.push_back(style);
      return true;
    }
    if (!is_mergeable(style, *rules)) return false;

    style.remove_attribute(AttrId::Media);  // `media=""`, for all media
    if (first) {
      std::move(rules->begin(), rules->end(), std::back_inserter(*first));
      spent.push_back(style);
    } else {
      first = rules;
    }
    return true;
  }
};

}  // namespace

JobResult run(const MergeStyles&, ast::Context& context) {
  Merger merger;
  JobResult result = ast::visit<JobResult>(merger, context);
  if (!merger.spent.empty()) remove_spent_styles(merger.spent, context);
  return result;
}

}  // namespace zuph::optimiser
