#include "optimiser/jobs/inline_styles/plan.hpp"

#include <algorithm>

#include "ast/selectors/matcher.hpp"
#include "css/property_overlap.hpp"
#include "parse/text_map.hpp"

namespace zuph::optimiser::inlining {
namespace {

using ast::AttrId;
using ast::Element;

/// Past this many properties set by rules that stay, an element takes no rule at all. That bounds
/// the comparisons for each of its candidates.
constexpr std::size_t kMostContested = 64;

/// Foreign content takes no declarations, and neither does a `style` that did not parse.
bool takes_declarations(Element element) {
  if (const ast::Attr* style = element.find(AttrId::Style)) return !style->is_unparsed();
  return !element.is(ast::ElementId::Unknown) &&
         ast::AttrName::resolve(element.id(), collections::Prefix::SVG, "style") == AttrId::Style;
}

/// Chromium takes no `display` from the root element of an SVG document, where resvg and librsvg
/// hide the whole picture: set by a selector that resvg does not match, such as `:not([fill])`,
/// one in the root's `style` would hide it there too.
bool sets_display_of_root(const Candidate& candidate, Element element) {
  const auto& [normal, important] = candidate.rule->declarations;
  const auto is_display = [](const css::Declaration& one) {
    return one.id == css::PropertyId::Display;
  };
  return !element.node().parent()->element() &&
         (std::ranges::any_of(normal, is_display) || std::ranges::any_of(important, is_display));
}

/// Tells whether any candidate is left.
bool drop_those_that_stay(Target& target) {
  std::erase_if(target.candidates, [](const Candidate* one) { return !one->is_inlined; });
  return !target.candidates.empty();
}

class Planner {
 public:
  Planner(std::span<Candidate> candidates, const InlineStyles& options, ast::Context& context)
      : context_(context),
        only_matched_once_(options.only_matched_once),
        target_of_(context.document().node_count()) {
    by_selector_.reserve(candidates.size());
    for (Candidate& candidate : candidates) by_selector_.emplace(candidate.selector, &candidate);
    for (const Element element : context.root().descendants()) match(element);
  }

  /// An inlined declaration outranks every rule, so a rule that stays holds back the candidates
  /// that it competes with. Those then stay too, and hold back others.
  std::vector<Target> settle() && {
    contested_.resize(targets_.size());
    for (std::size_t i = 0; i < targets_.size(); ++i) {
      if (!drop_those_that_stay(targets_[i])) continue;
      for (const ast::SheetRule* rule : context_.sheets().rules_for(targets_[i].element)) {
        const Candidate* candidate = candidate_of(*rule);
        if (!candidate || !candidate->is_inlined) contest(i, rule->rule->declarations);
      }
    }
    while (!held_back_.empty()) {
      const Candidate& candidate = *held_back_.back();
      held_back_.pop_back();
      for (const Element element : candidate.matches) {
        contest(target_of_[element.node().id()], candidate.rule->declarations);
      }
    }
    for (Target& target : targets_) drop_those_that_stay(target);
    std::erase_if(targets_, [](const Target& target) { return target.candidates.empty(); });
    return std::move(targets_);
  }

 private:
  Candidate* candidate_of(const ast::SheetRule& rule) const {
    const auto found = by_selector_.find(rule.selector);
    return found == by_selector_.end() ? nullptr : found->second;
  }

  /// The candidates among the rules that are still inlined. Elements that the same long list of
  /// rules match share the answer, so that a candidate which stays is passed over only once.
  std::span<Candidate* const> inlined_among(ast::Sheets::RuleSpan rules) {
    const auto collect = [&](std::vector<Candidate*>& list) {
      for (const ast::SheetRule* rule : rules) {
        Candidate* candidate = candidate_of(*rule);
        if (candidate && candidate->is_inlined) list.push_back(candidate);
      }
    };
    if (rules.size() < ast::Sheets::kSharedLength) {
      few_.clear();
      collect(few_);
      return few_;
    }
    const auto [found, is_new] = by_rules_.try_emplace(rules.data());
    std::vector<Candidate*>& list = found->second;
    if (is_new) collect(list);
    std::erase_if(list, [](const Candidate* one) { return !one->is_inlined; });
    return list;
  }

  /// A candidate that stays competes as a rule, so the targets need not list it.
  void match(Element element) {
    Target target{element, {}};
    for (Candidate* candidate : inlined_among(context_.sheets().rules_for(element))) {
      if (!matcher_.matches(candidate->to_match(), element)) continue;
      candidate->matches.push_back(element);
      if (!surely_matches(candidate->to_match(), element) ||
          (only_matched_once_ && candidate->matches.size() > 1) ||
          sets_display_of_root(*candidate, element)) {
        candidate->is_inlined = false;
      }
      target.candidates.push_back(candidate);
    }
    if (target.candidates.empty()) return;
    if (!takes_declarations(element)) {
      for (Candidate* candidate : target.candidates) candidate->is_inlined = false;
    }
    target_of_[element.node().id()] = targets_.size();
    targets_.push_back(std::move(target));
  }

  /// `RECT` is no `rect` in XML, and the copy that a `<use>` draws has other siblings.
  bool surely_matches(const css::Selector& selector, Element element) const {
    const auto holds = [&](const css::Component& part) {
      if (const auto* type = std::get_if<css::TypeSelector>(&part)) {
        return type->name == element.name().local_name();
      }
      const auto id = element.text_of(AttrId::Id);
      return !std::holds_alternative<css::PseudoSelector>(part) || !id ||
             !context_.sheets().tests_siblings() || !context_.references().is_use_target(*id);
    };
    return std::all_of(selector.components.begin(), selector.components.end(), holds);
  }

  void contest(std::size_t target, const css::DeclarationBlock& block) {
    parse::TextSet& contested = contested_[target];
    for (const auto* list : {&block.normal, &block.important}) {
      for (const css::Declaration& declaration : *list) {
        if (contested.size() > kMostContested) return;
        if (!contested.insert(declaration.name).second) continue;
        for (Candidate* candidate : targets_[target].candidates) {
          if (candidate->is_inlined &&
              (contested.size() > kMostContested ||
               css::may_set(candidate->rule->declarations, declaration.name))) {
            candidate->is_inlined = false;
            held_back_.push_back(candidate);
          }
        }
      }
    }
  }

  ast::Context& context_;
  bool only_matched_once_;
  ast::Matcher matcher_;
  boost::unordered_flat_map<const css::Selector*, Candidate*> by_selector_;
  boost::unordered_flat_map<const ast::SheetRule* const*, std::vector<Candidate*>> by_rules_;
  std::vector<Candidate*> few_;
  std::vector<Target> targets_;
  /// By node id, the place in `targets_` of an element that a candidate matches.
  std::vector<std::size_t> target_of_;
  /// For each target, the properties that rules which stay may set on it.
  std::vector<parse::TextSet> contested_;
  std::vector<const Candidate*> held_back_;
};

}  // namespace

std::vector<Target> plan(std::span<Candidate> candidates, const InlineStyles& options,
                         ast::Context& context) {
  Planner planner(candidates, options, context);
  for (Candidate& candidate : candidates) {
    const std::size_t count = candidate.matches.size();
    if (count == 0 || (options.only_matched_once && count > 1)) candidate.is_inlined = false;
  }
  return std::move(planner).settle();
}

}  // namespace zuph::optimiser::inlining
