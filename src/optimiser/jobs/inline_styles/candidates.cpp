/*
 * Goes through the parsed rules of one style element and appends a candidate for each selector
 * whose declarations could move into style attributes. A first pass notes, as printed text, the
 * parts that other selectors rely on; a second tests each selector against those texts, its own
 * form and the options. A top-level group is entered only if the text of its prelude is listed in
 * use_mqs. Elements are matched later, in plan, through the rule and selector pointers stored
 * here.
 */
#include "optimiser/jobs/inline_styles/candidates.hpp"

#include <algorithm>
#include <string>

#include "ast/selectors/matchable.hpp"
#include "css/printer.hpp"
#include "css/renderer_support.hpp"
#include "css/rule_visitors.hpp"
#include "optimiser/utils/style_elements.hpp"
#include "parse/overloaded.hpp"
#include "parse/text_map.hpp"

namespace zuph::optimiser::inlining {
namespace {

using Components = std::span<const css::Component>;

bool contains(const std::vector<std::string>& list, std::string_view text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

std::string prelude_text(const css::MediaQueryList& list) {
  return "media " + css::to_string(list, false);
}

std::string prelude_text(const css::SupportsPrelude& supports) {
  return "supports " + css::to_string(supports.condition, false);
}

// The first segment follows a space and the others a dot, so segments a and b give "layer a.b",
// and a layer without segments gives just "layer".
std::string prelude_text(const css::LayerPrelude& layer) {
  std::string text = "layer";
  char separator = ' ';
  for (const std::string_view segment : layer.segments) {
    text.append(1, std::exchange(separator, '.')).append(segment);
  }
  return text;
}

// Only the name enters the text, so one entry of use_mqs covers all containers of that name.
std::string prelude_text(const css::ContainerPrelude& container) {
  return container.name.empty() ? "container" : "container " + std::string(container.name);
}

// Either end may be absent: the results run from plain "scope" to "scope(.a) to (.b)".
std::string prelude_text(const css::ScopePrelude& scope) {
  std::string text = "scope";
  if (!scope.start.empty()) text += "(" + css::to_string(scope.start, false) + ")";
  if (!scope.end.empty()) text += " to (" + css::to_string(scope.end, false) + ")";
  return text;
}

std::string prelude_text(css::StartingStylePrelude) { return "starting-style"; }

// A style attribute has no place for nested rules, so a rule that holds some stays whole.
bool can_move(const css::StyleRule& rule) {
  const auto& [normal, important] = rule.declarations;
  return rule.rules.empty() && std::ranges::all_of(normal, css::reads_alike_inline) &&
         std::ranges::all_of(important, css::reads_alike_inline);
}

class Collector {
 public:
  Collector(const InlineStyles& options, parse::Arena& arena, std::vector<Candidate>& candidates)
      : options_(options), arena_(arena), candidates_(candidates) {}

  // A media attribute that did not parse as a query list rules the sheet out, while an empty list
  // counts as no restriction.
  bool allows_media_of(ast::Element style) const {
    const ast::Attr* media = style.find(ast::AttrId::Media);
    if (!media) return true;
    const auto* list = media->get<css::MediaQueryList>();
    return list && (list->queries.empty() || contains(options_.use_mqs, prelude_text(*list)));
  }

  void collect(css::RuleList& rules) {
    // All rules are noted before any is tested, because a later rule may rely on an earlier one:
    // in ".a {} .a .b {}" the second rule must hold back the first.
    for (const css::Rule& rule : rules) note_used_parts(rule);
    for (css::Rule& rule : rules) {
      const auto* group = rule.as<css::GroupRule>();
      if (!group || allows(*group)) collect(rule);
    }
  }

 private:
  bool allows(const css::GroupRule& group) const {
    return std::visit(parse::Overloaded{
                          [](const css::DocumentPrelude&) { return false; },
                          [this](const auto& prelude) {
                            return contains(options_.use_mqs, prelude_text(prelude));
                          },
                      },
                      group.prelude);
  }

  /// Notes what a style rule asks of ancestors and siblings, and all that a group which must stay
  /// asks of anything.
  void note_used_parts(const css::Rule& rule) {
    const auto* group = rule.as<css::GroupRule>();
    if (group && allows(*group)) return;
    const std::span<const css::Rule> whole(&rule, 1);
    css::visit_selectors(whole, [&](const css::Selector& selector) {
      const Components all = selector.components;
      // Cutting off the subject leaves what the selector asks of other elements: ".a > .b" has
      // three components and a subject of one, so ".a" and the combinator go on, and note skips
      // the combinator.
      note(group ? all : all.first(all.size() - selector.subject().size()));
    });
  }

  void note(Components parts) {
    for (const css::Component& part : parts) {
      if (std::holds_alternative<css::Combinator>(part)) continue;
      // This string ends with the loop turn, so the set gets a copy kept by the arena. Looking the
      // text up first spares the arena a copy for each repeat.
      const std::string text = css::to_string(part, true);
      if (!used_parts_.contains(text)) used_parts_.insert(arena_.keep(text));
    }
  }

  bool has_used_part(Components parts) const {
    return !used_parts_.empty() &&
           std::any_of(parts.begin(), parts.end(), [this](const auto& part) {
             return used_parts_.contains(css::to_string(part, true));
           });
  }

  void collect(css::Rule& rule) {
    if (auto* group = rule.as<css::GroupRule>()) {
      if (std::holds_alternative<css::DocumentPrelude>(group->prelude)) return;
      for (css::Rule& inner : group->rules) collect(inner);
    } else if (auto* style = rule.as<css::StyleRule>(); style && can_move(*style)) {
      // Each selector is judged alone, so one rule can yield several candidates that share its
      // declarations, or only some of its selectors.
      for (css::Selector& selector : style->selectors) collect(*style, selector);
    }
  }

  void collect(css::StyleRule& rule, css::Selector& selector) {
    // A selector that stays makes its own parts count as used: with ".a" noted, ".a.b" stays and
    // adds ".b", which holds back a later ".b" as well.
    if (has_used_part(selector.subject())) return note(selector.components);
    // What styles a pseudo-element would, inline, style the whole element.
    if (selector.has_combinator() || selector.has_pseudo_element()) return;
    if (!are_satisfied(selector.components)) return;

    // The candidate points into the rule list, so adding or erasing rules or selectors there while
    // candidates are in use could leave it dangling. Its matches start empty and are filled by the
    // planner.
    Candidate candidate{&rule, &selector, without_satisfied_suffixes(selector), {}};
    if (ast::is_matchable(candidate.to_match())) candidates_.push_back(std::move(candidate));
  }

  /// Whether the options vouch for every part that tests neither a name nor the tree.
  bool are_satisfied(Components parts) const {
    const std::vector<std::string>& allowed = options_.use_pseudos;
    std::string pseudo_classes;
    for (const css::Component& part : parts) {
      if (is_plain(part)) continue;
      const std::string text = css::to_string(part, false);
      // Each part must be listed by itself, even when the list begins with "*".
      if (!contains(allowed, text)) return false;
      if (text.starts_with(':')) pseudo_classes += text;
    }
    // The pseudo-classes must also be listed as one text, in their order: ":hover:focus" needs
    // that entry besides ":hover" and ":focus", unless "*" comes first. Without any, the text
    // looked up is empty.
    return (!allowed.empty() && allowed.front() == "*") || contains(allowed, pseudo_classes);
  }

  static bool is_plain(const css::Component& part) {
    return std::visit(
        parse::Overloaded{
            [](const css::IdSelector&) { return true; },
            [](const css::ClassSelector&) { return true; },
            [](const css::TypeSelector& type) { return type.prefix == css::NamespacePrefix{}; },
            [](const css::AttributeSelector& test) {
              return test.prefix == css::NamespacePrefix{};
            },
            [](const css::PseudoSelector& pseudo) { return pseudo.is_structural(); },
            [](const auto&) { return false; },
        },
        part);
  }

  /// Whole components only: the entry `a` must not turn `.ba` into `.b`.
  std::optional<css::Selector> without_satisfied_suffixes(const css::Selector& selector) const {
    std::optional<css::Selector> stripped;
    for (const std::string& entry : options_.use_pseudos) {
      if (!entry.starts_with(':')) continue;
      const std::vector<css::Component>& parts = (stripped ? *stripped : selector).components;
      std::string suffix;
      std::size_t kept = parts.size();
      // Components are added from the end until the text is at least as long as the entry. For
      // ".a:hover" and ":hover" one step is enough and kept falls from 2 to 1. One component is
      // always left, so a lone ":hover" is not stripped to nothing.
      while (kept > 1 && suffix.size() < entry.size()) {
        suffix.insert(0, css::to_string(parts[--kept], false));
      }
      if (suffix != entry) continue;
      // The copy is made at the first hit only, and the sheet's own selector keeps its
      // pseudo-classes. Later entries are tried on what is left of the copy.
      if (!stripped) stripped = selector;
      stripped->components.resize(kept);
    }
    return stripped;
  }

  const InlineStyles& options_;
  parse::Arena& arena_;
  std::vector<Candidate>& candidates_;
  /// The texts of the simple selectors that other selectors of the sheet rely on.
  parse::TextSet used_parts_;
};

}  // namespace

void collect_candidates(ast::Element style, const InlineStyles& options, parse::Arena& arena,
                        std::vector<Candidate>& candidates) {
  // The noted parts last for this call, so they come from this sheet alone.
  Collector collector(options, arena, candidates);
  if (collector.allows_media_of(style) && !is_alternative(style)) {
    collector.collect(*rules_of(style));
  }
}

}  // namespace zuph::optimiser::inlining
