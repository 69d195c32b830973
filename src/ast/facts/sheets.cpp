/*
 * Indexes the style sheets of a tree, to tell which rules an element matches and what the
 * selectors test. The constructor walks the tree once: parsed sheets go in rule by rule, while
 * texts held as written and linked sheets only raise flags. Many queries look at those flags
 * first, as CSS that was not read calls for the cautious answer. `rules_for` matches an element
 * when it is first asked about and keeps the list by node id; `may_set`, `may_inherit` and
 * `may_animate` build on it. The index is made at the first CSS found, so a tree without any has
 * none.
 */
#include "ast/facts/sheets.hpp"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <boost/container/small_vector.hpp>
#include <boost/unordered/unordered_flat_map.hpp>

#include "ast/document.hpp"
#include "ast/facts/inherits_from_parent.hpp"
#include "ast/facts/stale_fact.hpp"
#include "ast/selectors/matchable.hpp"
#include "ast/selectors/matcher.hpp"
#include "ast/selectors/selector_index.hpp"
#include "collections/attribute/property_attr.hpp"
#include "css/input.hpp"
#include "css/property_overlap.hpp"
#include "css/rule_visitors.hpp"
#include "css/selector/pseudo_names.hpp"
#include "css/style_sheet.hpp"
#include "css/token_list.hpp"
#include "parse/characters.hpp"
#include "parse/overloaded.hpp"
#include "parse/text_hash.hpp"
#include "parse/text_map.hpp"

namespace zuph::ast {
namespace {

// A node that is no element is judged by its target, as a processing instruction has one. A link
// element counts whatever its attributes say.
bool is_linked_sheet(const Node& node) {
  const auto element = node.element();
  if (!element) return node.target() == "xml-stylesheet";
  return element->is(ElementId::Unknown) && element->name().local_name() == "link" &&
         element->name().prefix().ns_eq(collections::Namespace::XHTML);
}

// A `media` that is missing, empty or exactly `all` sets no condition. Any other value counts as
// one, as no query is evaluated here.
bool has_condition(Element style) {
  const Attr* media = style.find_local("media");
  return media && !media->is_empty() && media->to_value_string() != "all";
}

/// Whether a sheet of this text holds no rule: it is blank, or says only what a document's sheet
/// ignores. Only a text that starts as such a sheet does is read in full.
bool holds_no_rule(std::string_view text) {
  parse::Arena arena;
  css::Input input(text, arena);
  const css::Token& first = input.peek();
  if (first.is(css::TokenKind::End)) return true;
  // Comment marks and `@charset` are the starts that may leave a sheet without rules. Any other
  // first token means that there is something to hold, which saves the full parse.
  const bool may_be_ignored =
      first.is(css::TokenKind::Cdo) || first.is(css::TokenKind::Cdc) ||
      (first.is(css::TokenKind::AtKeyword) && parse::equals_ignoring_case(first.value, "charset"));
  if (!may_be_ignored) return false;
  const auto sheet = css::parse_css<css::StyleSheet>(text, arena);
  // A text that does not parse counts as holding a rule.
  return sheet && sheet->rules.empty();
}

/// `@import` stands only at the head of a sheet; elsewhere the sheet does not parse.
bool imports_sheets(const css::StyleSheet& sheet) {
  return std::ranges::any_of(sheet.rules,
                             [](const css::Rule& rule) { return rule.as<css::ImportRule>(); });
}

/// What a held text of a sheet brings: it holds a rule that may be anything.
CssOutOfSight held_text_out_of_sight(std::string_view text) {
  return may_test_attributes(text) ? CssOutOfSight::TestsAttributes : CssOutOfSight::Selects;
}

/// Calls `parsed` with each sheet of a `<style>` that renderers read, and `held` with each of its
/// texts held as written that holds a rule, until one returns true. Tells whether one did.
template <class Parsed, class Held>
bool visit_content(Element style, Parsed parsed, Held held) {
  for (const Node& child : style.children()) {
    if (const css::StyleSheet* sheet = child.style_sheet()) {
      if (parsed(*sheet)) return true;
    } else if (child.is(NodeKind::Text) && !holds_no_rule(child.text())) {
      if (held(child.text())) return true;
    }
  }
  return false;
}

// Leans on the order of `PseudoKind`: the kinds before `Not` are taken to count elements, and of
// the later ones `Has` alone. A new kind must go on the right side of `Not`. `Empty` is asked
// first, as it depends on texts too.
Counting counting_of(css::PseudoKind kind) {
  if (kind == css::PseudoKind::Empty) return Counting::Texts;
  return kind < css::PseudoKind::Not || kind == css::PseudoKind::Has ? Counting::Elements
                                                                     : Counting::None;
}

// Leans on the order of the enum as well: `NextSibling` and all that follows it are taken to look
// at siblings.
Counting counting_of(css::Combinator combinator) {
  return combinator >= css::Combinator::NextSibling ? Counting::Elements : Counting::None;
}

bool is_empty_test(const css::Component& component) {
  const auto* pseudo = std::get_if<css::PseudoSelector>(&component);
  return pseudo && pseudo->kind == css::PseudoKind::Empty;
}

bool holds_empty(const css::Selector& selector) {
  bool found = false;
  css::visit_components(selector,
                        [&found](const css::Component& part) { found |= is_empty_test(part); });
  return found;
}

using RuleSpan = Sheets::RuleSpan;

/// Rules that share a selector. Each of them leads to the next by `next_alike`.
struct SelectorGroup {
  const css::Selector* selector;
  // These are numbers in `Index::rules`: the chain starts at `first`, and the next rule is hung on
  // at `last`. For rules 2, 5 and 9 they are 2 and 9, with a `size` of 3.
  std::uint32_t first;
  std::uint32_t last;
  std::uint32_t size = 1;
};

// Ends a chain in `next_alike`, so no rule may have this number.
constexpr std::uint32_t kNoRule = UINT32_MAX;

// Declared ahead because the two overloads call each other: a pseudo-class may hold selectors,
// which hold components.
std::size_t hash_of(const css::Selector& selector);

/// Equal components hash alike, and every part that tells two apart is mixed in: a sheet of
/// thousands of `[data-n="…"]` or `:nth-child(…)` must not crowd one slot of a table. Names go
/// through the seeded hash of document text.
std::size_t hash_of(const css::Component& component) {
  const parse::TextHash text;
  // Starting from the kind of the component keeps `.a` and `#a` apart, whose names are the same.
  std::size_t hash = component.index();
  const auto mix = [&hash](std::size_t part) { parse::mix_hash(hash, part); };
  std::visit(parse::Overloaded{
                 [&](css::Combinator combinator) { mix(static_cast<std::size_t>(combinator)); },
                 [&](const css::UniversalSelector& any) { mix(text(any.prefix.name)); },
                 [&](const css::TypeSelector& type) {
                   mix(text(type.prefix.name));
                   mix(text(type.name));
                 },
                 [&](const css::IdSelector& id) { mix(text(id.name)); },
                 [&](const css::ClassSelector& name) { mix(text(name.name)); },
                 [&](const css::AttributeSelector& test) {
                   mix(text(test.name));
                   mix(text(test.value));
                   mix(static_cast<std::size_t>(test.op));
                 },
                 [&](const css::PseudoSelector& pseudo) {
                   mix(static_cast<std::size_t>(pseudo.kind));
                   mix(text(pseudo.name));
                   mix(text(pseudo.argument));
                   // The cast gives a negative step a defined value before it widens: -1 is mixed
                   // in as 4294967295.
                   mix(static_cast<std::uint32_t>(pseudo.nth.step));
                   mix(static_cast<std::uint32_t>(pseudo.nth.offset));
                   for (const css::Selector& inner : pseudo.selectors) mix(hash_of(inner));
                 },
                 [](css::NestingSelector) {},
             },
             component);
  return hash;
}

std::size_t hash_of(const css::Selector& selector) {
  std::size_t hash = selector.components.size();
  for (const css::Component& component : selector.components) {
    parse::mix_hash(hash, hash_of(component));
  }
  return hash;
}

// Hashes the selector and not its address, so that equal selectors of different rules meet in one
// group. It must agree with `SelectorEqual`, which compares the same way.
struct SelectorHash {
  std::size_t operator()(const css::Selector* selector) const noexcept {
    return hash_of(*selector);
  }
};

struct SelectorEqual {
  bool operator()(const css::Selector* a, const css::Selector* b) const { return *a == *b; }
};

/// Whether a list of rules may set a property.
struct RulesAsked {
  // The list is told by its address, not by its contents. That serves for the lists that `match`
  // shares, which stay where they are in the arena.
  const SheetRule* const* rules;
  std::string_view property;

  bool operator==(const RulesAsked&) const = default;
};

struct RulesAskedHash {
  std::size_t operator()(const RulesAsked& asked) const noexcept {
    std::size_t hash = parse::TextHash{}(asked.property);
    parse::mix_hash(hash, std::hash<const SheetRule* const*>{}(asked.rules));
    return hash;
  }
};

/// Where a rule stands.
struct Nesting {
  // Set for a rule that applies only under something not evaluated here: a `media` attribute, a
  // group rule or a rule around it.
  bool is_conditional = false;
  /// A selector that the matcher refuses is an error here, and a mere condition elsewhere.
  bool must_match = true;
};

}  // namespace

bool has_css_type(Element style) {
  const Attr* type = style.find_local("type");
  // A missing `type`, one without text and an empty one all mean CSS.
  const std::string_view text = type && type->text() ? *type->text() : "";
  return text.empty() || parse::equals_ignoring_case(text, "text/css");
}

CssOutOfSight css_out_of_sight_of_candidate(const Node& node) {
  const auto element = node.element();
  if (!element || !holds_sheet(*element)) {
    return is_linked_sheet(node) ? CssOutOfSight::Selects : CssOutOfSight::None;
  }
  CssOutOfSight found = CssOutOfSight::None;
  visit_content(
      *element,
      [&found](const css::StyleSheet& sheet) {
        // The visit goes on after an import, because a held text further on may raise the answer
        // to `TestsAttributes`. Nothing outranks that, so the other callback stops there.
        if (imports_sheets(sheet)) found = std::max(found, CssOutOfSight::Selects);
        return false;
      },
      [&found](std::string_view text) {
        found = std::max(found, held_text_out_of_sight(text));
        return found == CssOutOfSight::TestsAttributes;
      });
  return found;
}

bool brings_css(const Node& node) {
  const auto element = node.element();
  if (!element || !holds_sheet(*element)) return is_linked_sheet(node);
  // Both callbacks say yes at once, so the first parsed sheet, even one without rules, or the
  // first held rule ends the visit.
  const auto brings = [](const auto&) { return true; };
  return visit_content(*element, brings, brings);
}

// Reads tokens and not rules, so it also works on text that does not parse. It cannot tell where a
// token stands and may find too much: the `+` of `calc(1px + 2px)` counts as a sibling combinator.
Counting may_count(std::string_view sheet_text) {
  parse::Arena arena;
  css::Input input(sheet_text, arena);
  Counting found = Counting::None;
  // How many colons stand right before the token: a pseudo-class follows one.
  int colons = 0;
  for (css::Token token = input.next(); !token.is(css::TokenKind::End); token = input.next()) {
    if (token.is_delim('+') || token.is_delim('~')) {
      found = std::max(found, Counting::Elements);
    } else if (colons == 1 &&
               (token.is(css::TokenKind::Ident) || token.is(css::TokenKind::Function))) {
      const bool is_function = token.is(css::TokenKind::Function);
      found = std::max(found, counting_of(css::find_pseudo(token.value, false, is_function).kind));
    }
    // `Texts` is the highest answer, so the rest of the text cannot change it.
    if (found == Counting::Texts) break;
    // Any token but a colon resets the count. At the name in `:empty` it is 1, and the name is
    // looked up; in `::before` it is 2, and the name is passed over.
    colons = token.is(css::TokenKind::Colon) ? colons + 1 : 0;
  }
  return found;
}

std::optional<ReadSheet> read_sheet(Element style, parse::Arena& arena) {
  std::string_view text;
  const Node* first = style.node().first_child();
  // A single text is used where it lies. Several texts, or none, are joined without what stands
  // between them, and the result goes to the arena because `joined` ends with its block.
  if (first && !first->next_sibling() && first->is(NodeKind::Text)) {
    text = first->text();
  } else {
    std::string joined;
    for (const Node& child : style.children()) {
      if (child.is(NodeKind::Text)) joined += child.text();
    }
    text = arena.keep(joined);
  }
  auto sheet = css::parse_css<css::StyleSheet>(text, arena);
  // A sheet without rules gives the same answer as one that does not parse, so a caller cannot
  // tell the two apart.
  if (!sheet || sheet->rules.empty()) return std::nullopt;
  return ReadSheet{std::move(*sheet), text};
}

// The `add` methods fill this during the walk; the members after `matcher` are caches that fill as
// queries come. Rules and selectors are pointers into the parsed sheets, so those must neither
// move nor go away while the index is in use.
struct Sheets::Index {
  /// The rules that an element matched, and the edit count of the tree when it did.
  struct Matched {
    RuleSpan rules;
    std::uint64_t edit_count;
  };

  bool out_of_sight = false;
  // Set when CSS that was not read may test attributes; `mentions_attribute` then says yes to
  // every name.
  bool tests_any_attribute = false;
  /// Of what zuph reads (`counts_siblings`).
  bool tests_siblings = false;
  bool tests_parents = false;
  /// Whether `:empty` may test any element, or only those of these names.
  bool tests_any_empty = false;
  parse::TextSet tested_empty;
  /// Whether the selector that is being noted holds an `:empty`.
  bool saw_empty = false;
  // The first error met; once it is set, no further rule is checked.
  std::optional<SelectorError> error;
  parse::TextSet elements, classes, ids, attributes;
  std::vector<const css::KeyframesRule*> keyframes;
  parse::TextMap<bool> set_by_keyframes;

  // In the order in which they were read, which `gather` relies on when it compares addresses.
  // Lists of pointers to these entries are handed out, so no rule may be added once matching has
  // begun.
  std::vector<SheetRule> rules;
  /// Rules whose selectors are equal are tested once: sheets that repeat a selector many times
  /// would otherwise cost each element a test for each repetition.
  std::vector<SelectorGroup> groups;
  /// By rule, the next one with the same selector, or `kNoRule`.
  std::vector<std::uint32_t> next_alike;
  // The keys are pointers but compare by contents; the value is a number in `groups`.
  boost::unordered_flat_map<const css::Selector*, std::uint32_t, SelectorHash, SelectorEqual>
      group_of;
  SelectorIndex candidates;
  Matcher matcher;
  /// By node id, for the elements that were asked about. The lists lie in `matches`.
  std::vector<std::optional<Matched>> rules_by_node;
  /// The long lists, by the numbers of the groups whose rules they hold.
  parse::TextMap<RuleSpan> lists;
  /// What `may_set` found for lists too long to read again.
  boost::unordered_flat_map<RulesAsked, bool, RulesAskedHash> set_by_lists;
  // Owns the lists that `rules_for` hands out, so they last as long as the index.
  parse::Arena matches;

  void add_out_of_sight(CssOutOfSight css) {
    out_of_sight = true;
    tests_any_attribute |= css == CssOutOfSight::TestsAttributes;
  }

  void add(const css::StyleSheet& sheet, Element style) {
    add(sheet.rules, {.is_conditional = has_condition(style)});
    // A second pass over the same rules, for the names and tests that the selectors mention.
    // `saw_empty` is cleared for each selector, so that `note_empty` goes through only those that
    // hold an `:empty`.
    css::visit_selectors(sheet.rules, [this](const css::Selector& selector) {
      saw_empty = false;
      css::visit_components(selector, [this](const css::Component& part) { note(part); });
      if (saw_empty) note_empty(selector);
    });
    // The imported rules themselves are not read, so they count as out of sight beside the rules
    // that stand in the sheet.
    if (imports_sheets(sheet)) add_out_of_sight(CssOutOfSight::Selects);
  }

  void add_held(std::string_view text) {
    add_out_of_sight(held_text_out_of_sight(text));
    const Counting counting = may_count(text);
    // `Texts` ranks above `Elements`, so an `:empty` in a held text raises this flag as well as
    // the next one.
    tests_siblings |= counting >= Counting::Elements;
    tests_any_empty |= counting == Counting::Texts;
  }

  /// Notes the elements that `:empty` may test: those of the type of the compound where it stands
  /// at the top, and any where the compound has no type or it stands within another selector.
  void note_empty(const css::Selector& selector) {
    // In `g > rect:empty` this is `g`, is cleared at the combinator, and is `rect` when `:empty`
    // comes, so only `rect` is noted.
    std::string_view type;
    for (const css::Component& part : selector.components) {
      if (std::holds_alternative<css::Combinator>(part)) {
        type = {};
      } else if (const auto* name = std::get_if<css::TypeSelector>(&part)) {
        type = name->name;
      } else if (const auto* pseudo = std::get_if<css::PseudoSelector>(&part)) {
        if (is_empty_test(part)) {
          note_empty_of(type);
        } else if (std::ranges::any_of(pseudo->selectors, holds_empty)) {
          note_empty_of({});
        }
      }
    }
  }

  /// The matcher takes `G` for `g` too.
  void note_empty_of(std::string_view type) {
    if (type.empty()) {
      tests_any_empty = true;
      return;
    }
    tested_empty.insert(type);
    std::string lower(type);
    std::ranges::transform(lower, lower.begin(), parse::to_lower);
    // `lower` ends with this call, so a copy in the arena is what goes into the set. `RECT` is
    // noted as `RECT` and `rect`, while `rect` needs one entry.
    if (lower != type) tested_empty.insert(matches.keep(lower));
  }

  void add(const css::RuleList& list, Nesting nesting) {
    for (const css::Rule& rule : list) {
      if (const auto* style = rule.as<css::StyleRule>()) {
        add(*style, nesting);
      } else if (const auto* group = rule.as<css::GroupRule>()) {
        // Media and container queries keep the demand that the matcher take the selectors. Any
        // other group drops it, and it stays dropped for all that is nested further down.
        const bool is_query = std::holds_alternative<css::MediaQueryList>(group->prelude) ||
                              std::holds_alternative<css::ContainerPrelude>(group->prelude);
        add(group->rules, {.is_conditional = true, .must_match = nesting.must_match && is_query});
      } else if (const auto* animation = rule.as<css::KeyframesRule>()) {
        keyframes.push_back(animation);
      }
    }
  }

  void add(const css::StyleRule& rule, Nesting nesting) {
    if (nesting.must_match && !error) error = SelectorError::check(rule.selectors);
    // A rule with the selectors `a, b` becomes two entries, as each selector has a specificity and
    // a group of its own.
    for (const css::Selector& selector : rule.selectors) {
      const auto number = static_cast<std::uint32_t>(rules.size());
      // The size of `groups` before the push is the number that a new group gets, and `candidates`
      // is given the same one.
      const auto [found, is_new] = group_of.try_emplace(&selector, groups.size());
      if (is_new) {
        candidates.add(selector, groups.size());
        groups.push_back({&selector, number, number});
      } else {
        SelectorGroup& group = groups[found->second];
        // `exchange` makes this rule the end of the chain and returns the old end, whose link is
        // then set. When rule 5 repeats the selector of rule 2, `next_alike[2]` becomes 5.
        next_alike[std::exchange(group.last, number)] = number;
        ++group.size;
      }
      // Pushed once for each entry of `rules`, as both are read by the same number.
      next_alike.push_back(kNoRule);
      // Where the matcher cannot decide a selector, a match is merely possible, so the rule counts
      // as conditional.
      rules.push_back({&rule, &selector, selector.specificity(),
                       nesting.is_conditional || !is_matchable(selector)});
    }
    add(rule.rules, {.is_conditional = true, .must_match = false});
  }

  void note(const css::Component& component) {
    std::visit(parse::Overloaded{
                   [this](const css::TypeSelector& type) { elements.insert(type.name); },
                   [this](const css::ClassSelector& name) { classes.insert(name.name); },
                   [this](const css::IdSelector& id) { ids.insert(id.name); },
                   [this](const css::AttributeSelector& test) { attributes.insert(test.name); },
                   [this](css::Combinator combinator) {
                     tests_parents |= combinator == css::Combinator::Child;
                     tests_siblings |= counting_of(combinator) >= Counting::Elements;
                   },
                   [this](const css::PseudoSelector& pseudo) {
                     tests_siblings |= counting_of(pseudo.kind) >= Counting::Elements;
                     saw_empty |= pseudo.kind == css::PseudoKind::Empty;
                   },
                   [](const auto&) {},
               },
               component);
  }

  // Works on groups first, so that a repeated selector is tested once, and turns them into rules
  // at the end. A short list is gathered anew for each element; a long one is shared by all
  // elements that match the same groups.
  RuleSpan match(Element element) {
    boost::container::small_vector<std::uint32_t, 16> matched;
    candidates.visit_candidates(element, [&](std::size_t group) {
      if (matcher.may_match(*groups[group].selector, element)) matched.push_back(group);
    });
    if (matched.empty()) return {};
    std::size_t length = 0;
    for (const std::uint32_t group : matched) length += groups[group].size;
    if (length < Sheets::kSharedLength) return gather(matched);
    // The key must be the same for the same groups, in whatever order the candidates came.
    std::sort(matched.begin(), matched.end());
    // The bytes of the numbers serve as the key: groups 3 and 7 make 8 bytes. They lie in
    // `matched`, which ends with this call, so the stored key is a copy in the arena.
    const std::string_view key(reinterpret_cast<const char*>(matched.data()),
                               std::span(matched.data(), matched.size()).size_bytes());
    if (const auto known = lists.find(key); known != lists.end()) return known->second;
    const RuleSpan list = gather(matched);
    lists.emplace(matches.keep(key), list);
    return list;
  }

  /// The rules of the groups, weakest first.
  RuleSpan gather(std::span<const std::uint32_t> matched) {
    boost::container::small_vector<const SheetRule*, 16> list;
    for (const std::uint32_t group : matched) {
      for (std::uint32_t rule = groups[group].first; rule != kNoRule; rule = next_alike[rule]) {
        list.push_back(&rules[rule]);
      }
    }
    std::sort(list.begin(), list.end(), [](const SheetRule* a, const SheetRule* b) {
      // At equal specificity the address decides, which is the order of reading, so the later rule
      // comes out stronger. Specificities of 10, 1 and 10 for rules 0, 1 and 2 give the order 1,
      // 0, 2.
      return std::pair(a->specificity, a) < std::pair(b->specificity, b);
    });
    // The span is cached and outlives `list`, so the pointers move to the arena, whose raw memory
    // has to be filled by `uninitialized_copy`.
    auto* kept = static_cast<const SheetRule**>(matches.allocate(
        std::span(list.data(), list.size()).size_bytes(), alignof(const SheetRule*)));
    return {kept, std::uninitialized_copy(list.begin(), list.end(), kept)};
  }

  bool rules_may_set(RuleSpan list, std::string_view property) {
    const auto read = [&] {
      return std::any_of(list.begin(), list.end(), [property](const SheetRule* rule) {
        return css::may_set(rule->rule->declarations, property);
      });
    };
    // The same limit as in `match`: shorter lists are not shared, so a remembered answer would
    // serve no other element.
    if (list.size() < Sheets::kSharedLength) return read();
    if (const auto known = set_by_lists.find({list.data(), property});
        known != set_by_lists.end()) {
      return known->second;
    }
    const bool sets = read();
    // The caller's text may not last, so the stored key gets a copy of its own; the lookup above
    // needs none.
    set_by_lists.emplace(RulesAsked{list.data(), matches.keep(property)}, sets);
    return sets;
  }

  // Reads the keyframes of all animations together, so a yes says that some animation sets the
  // property, not that the element runs it.
  bool keyframes_set(std::string_view property) {
    const auto [known, is_new] = set_by_keyframes.try_emplace(property, false);
    if (!is_new) return known->second;
    for (const css::KeyframesRule* animation : keyframes) {
      for (const css::Keyframe& frame : animation->keyframes) {
        known->second |= css::may_set(frame.declarations, property);
      }
    }
    return known->second;
  }
};

Sheets::Sheets(const Node& root) {
  const auto index = [this]() -> Index& {
    if (!index_) index_ = std::make_unique<Index>();
    return *index_;
  };
  for (const Node* node = &root; node; node = node->next_within(root)) {
    const auto element = node->element();
    if (element && holds_sheet(*element)) {
      // A `<style>` of another type is no sheet, even one that an editor has retyped after
      // reading. Each held text is read once.
      visit_content(
          *element,
          [&](const css::StyleSheet& sheet) {
            index().add(sheet, *element);
            return false;
          },
          [&](std::string_view text) {
            index().add_held(text);
            return false;
          });
    } else if (css_out_of_sight(*node) != CssOutOfSight::None) {
      index().add_out_of_sight(CssOutOfSight::Selects);
    }
  }
}

Sheets::~Sheets() = default;

bool Sheets::has_css_out_of_sight() const { return any() && index_->out_of_sight; }
// CSS out of sight may bring keyframes, so it counts as having them.
bool Sheets::has_keyframes() const {
  return has_css_out_of_sight() || (any() && !index_->keyframes.empty());
}
// Adds the CSS out of sight to what `counts_siblings` knows, which comes from parsed sheets and
// scanned texts alone.
bool Sheets::tests_siblings() const { return has_css_out_of_sight() || counts_siblings(); }
bool Sheets::counts_siblings() const { return any() && index_->tests_siblings; }

bool Sheets::may_test_empty(Element element) const {
  return any() &&
         (index_->tests_any_empty || (!index_->tested_empty.empty() &&
                                      index_->tested_empty.contains(element.name().local_name())));
}
bool Sheets::tests_parents() const {
  return has_css_out_of_sight() || (any() && index_->tests_parents);
}

const SelectorError* Sheets::selector_error() const {
  return any() && index_->error ? &*index_->error : nullptr;
}

bool Sheets::mentions_element(std::string_view name) const {
  return has_css_out_of_sight() || (any() && index_->elements.contains(name));
}

// A selector may reach a class through the attribute, as `[class~="a"]` does, so a mention of the
// attribute counts as one of every class.
bool Sheets::mentions_class(std::string_view name) const {
  return mentions_attribute("class") || (any() && index_->classes.contains(name));
}

bool Sheets::mentions_id(std::string_view name) const {
  return mentions_attribute("id") || (any() && index_->ids.contains(name));
}

bool Sheets::mentions_attribute(std::string_view name) const {
  if (!any()) return false;
  // A selector out of sight may name any class or id even where it tests no attribute, hence the
  // yes for those two names.
  return index_->tests_any_attribute || index_->attributes.contains(name) ||
         (index_->out_of_sight && (name == "id" || name == "class"));
}

// Matches an element once and returns the kept list from then on, also after edits, so nothing may
// be edited that would change the answer. With `kChecksFacts` a new edit count has the element
// matched again, and a difference goes to `stale_fact`.
Sheets::RuleSpan Sheets::rules_for(Element element) {
  if (!any()) return {};
  const NodeId id = element.node().id();
  // Nodes may have been added since the last query, so the table grows with the ids. Growing may
  // move its entries, so the reference is taken only afterwards.
  if (id >= index_->rules_by_node.size()) index_->rules_by_node.resize(id + 1);
  std::optional<Index::Matched>& known = index_->rules_by_node[id];
  const std::uint64_t now = element.node().document().edit_count();
  if (!known) {
    known = Index::Matched{index_->match(element), now};
  } else if (kChecksFacts && known->edit_count != now) {
    // Compared by contents, as a short list is gathered at a new address each time.
    if (!std::ranges::equal(known->rules, index_->match(element))) stale_fact("rules_for");
    known->edit_count = now;
  }
  return known->rules;
}

// With CSS out of sight `may_animate` already says yes, so the rules need no such test. The
// declarations in the element's own `style` are not asked for the property.
bool Sheets::may_set(Element element, std::string_view property) {
  return may_animate(element, property) ||
         (any() && index_->rules_may_set(rules_for(element), property));
}

bool Sheets::may_inherit(Element element, std::string_view property) {
  if (!any()) return false;
  if (has_css_out_of_sight()) return true;
  return std::ranges::any_of(rules_for(element), [property](const SheetRule* rule) {
    return inherits_from_parent(rule->rule->declarations, property);
  });
}

// Needs both a keyframe that sets the property and an animation name, which the element may get
// from its `style` or from a rule. The rules come last, as they may have to be matched first.
bool Sheets::may_animate(Element element, std::string_view property) {
  if (!has_keyframes()) return false;
  if (has_css_out_of_sight()) return true;
  if (!index_->keyframes_set(property)) return false;

  constexpr std::string_view kName = "animation-name";
  if (const Attr* style = element.find(AttrId::Style)) {
    const auto* block = style->get<css::DeclarationBlock>();
    // A `style` that is not held as declarations may name an animation, so it counts as one that
    // does.
    if (!block || css::may_set(*block, kName)) return true;
  }
  return index_->rules_may_set(rules_for(element), kName);
}

}  // namespace zuph::ast
