#include "ast/selectors/matcher.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <tuple>

#include <boost/unordered/unordered_flat_map.hpp>

#include "ast/selectors/sibling_positions.hpp"
#include "ast/selectors/simple_selectors.hpp"
#include "parse/characters.hpp"
#include "parse/text_map.hpp"

namespace zuph::ast {
namespace {

using Components = std::span<const css::Component>;
using PrefixKind = css::NamespacePrefix::Kind;

/// Up to this many siblings or classes, looking at each is cheaper than remembering them.
constexpr std::size_t kFew = 16;

/// What is made of a test that the tree cannot decide.
enum class Doubt : std::uint8_t { None, Passes, Fails };

/// A failure tells how far it reaches, so that no combinator to its right retries in vain:
/// without that, `a a a a b` takes exponential time.
enum class Outcome : std::uint8_t {
  Match,
  NotThisElement,
  NoEarlierSibling,
  NoAncestor,
};

/// A part of a selector, a node and the kind of question.
using Question = std::tuple<const void*, const Node*, Doubt>;

/// How far the search for the left side of a `~` has come among the children of one parent.
struct SiblingScan {
  /// The last child tried.
  std::optional<Element> last;
  Outcome outcome = Outcome::NoEarlierSibling;
};

std::string_view namespace_of(Element element) { return element.name().prefix().ns().uri(); }

/// The prefix of the compound's type or universal selector, if it has one.
const css::NamespacePrefix* prefix_of(Components compound) {
  if (const auto* type = std::get_if<css::TypeSelector>(&compound.front())) return &type->prefix;
  const auto* universal = std::get_if<css::UniversalSelector>(&compound.front());
  return universal ? &universal->prefix : nullptr;
}

}  // namespace

bool is_content(const Node& child) {
  return child.is(NodeKind::Element) || child.is(NodeKind::Style) ||
         (child.is(NodeKind::Text) && !child.text().empty());
}

bool holds_content(Element element) {
  for (const Node& child : element.children()) {
    if (is_content(child)) return true;
  }
  return false;
}

struct Matcher::Memory {
  SiblingPositions positions;
  boost::unordered_flat_map<Question, SiblingScan> scans;
  boost::unordered_flat_map<Question, bool> inner_answers;
  boost::unordered_flat_map<const Node*, parse::TextSet> long_class_lists;
};

/// The test of one selector, from its subject leftwards.
class Matcher::Test {
 public:
  /// `subject` is the element that the caller asked about; `is_inner` holds inside parentheses.
  Test(Matcher& matcher, const css::Selector& selector, Element subject, Doubt doubt, bool is_inner)
      : matcher_(matcher),
        selector_(selector),
        subject_(subject),
        doubt_(doubt),
        is_inner_(is_inner) {}

  bool passes(Element element) { return match(selector_.components, element) == Outcome::Match; }

 private:
  bool undecided() const { return doubt_ == Doubt::Passes; }

  Outcome match(Components components, Element element) {
    // A relative selector hangs from the rule around it, which we do not know.
    if (components.empty()) return undecided() ? Outcome::Match : Outcome::NoAncestor;

    std::size_t start = components.size();
    while (start > 0 && !std::holds_alternative<css::Combinator>(components[start - 1])) --start;
    if (!compound(components.subspan(start), element)) return Outcome::NotThisElement;
    if (start == 0) return Outcome::Match;

    const Components left = components.first(start - 1);
    switch (std::get<css::Combinator>(components[start - 1])) {
      case css::Combinator::Descendant: return any_ancestor(left, element);
      case css::Combinator::Child: return parent(left, element);
      case css::Combinator::NextSibling: return previous_sibling(left, element);
      case css::Combinator::LaterSibling: return any_earlier_sibling(left, element);
    }
    return Outcome::NoAncestor;
  }

  Outcome any_ancestor(Components left, Element element) {
    for (const Element ancestor : element.ancestors()) {
      const Outcome outcome = match(left, ancestor);
      if (outcome == Outcome::Match || outcome == Outcome::NoAncestor) return outcome;
    }
    return Outcome::NoAncestor;
  }

  Outcome parent(Components left, Element element) {
    const auto parent = element.parent_element();
    const Outcome outcome = parent ? match(left, *parent) : Outcome::NoAncestor;
    // The siblings have the same parent.
    return outcome == Outcome::NotThisElement ? Outcome::NoEarlierSibling : outcome;
  }

  Outcome previous_sibling(Components left, Element element) {
    const auto previous = element.previous_element_sibling();
    return previous ? match(left, *previous) : Outcome::NoEarlierSibling;
  }

  Outcome any_earlier_sibling(Components left, Element element) {
    std::optional<Element> sibling = element;
    for (std::size_t tried = 0; tried < kFew; ++tried) {
      sibling = sibling->previous_element_sibling();
      const Outcome outcome = sibling ? match(left, *sibling) : Outcome::NoEarlierSibling;
      if (outcome != Outcome::NotThisElement) return outcome;
    }
    return scan_siblings_before(left, *sibling);
  }

  /// Looks for the first child that matches `left`, going on from where the last search stopped.
  Outcome scan_siblings_before(Components left, Element end) {
    Memory& memory = matcher_.memory();
    const Element parent = *end.parent_element();
    const Question question{left.data() + left.size(), &parent.node(), doubt_};
    const std::int64_t limit = memory.positions.of(end).from_start;

    // A copy: the matches below may move the table's entries.
    SiblingScan scan = memory.scans[question];
    std::int64_t position = scan.last ? memory.positions.of(*scan.last).from_start : 0;
    for (; scan.outcome == Outcome::NoEarlierSibling && position + 1 < limit; ++position) {
      scan.last = scan.last ? *scan.last->next_element_sibling() : *parent.child_elements().begin();
      const Outcome outcome = match(left, *scan.last);
      if (outcome != Outcome::NotThisElement) scan.outcome = outcome;
    }
    memory.scans[question] = scan;
    return position < limit ? scan.outcome : Outcome::NoEarlierSibling;
  }

  bool compound(Components simples, Element element) {
    return in_namespace(simples, element) &&
           std::all_of(simples.begin(), simples.end(), [&](const css::Component& component) {
             return std::visit([&](const auto& simple) { return test(simple, element); },
                               component);
           });
  }

  bool in_namespace(Components simples, Element element) const {
    const css::NamespacePrefix* prefix = prefix_of(simples);
    if (prefix && prefix->kind == PrefixKind::Named) return undecided();
    if (prefix && prefix->kind == PrefixKind::Empty) return namespace_of(element).empty();
    if (!selector_.default_namespace || (prefix && prefix->kind == PrefixKind::Any)) return true;
    // Selectors 4 exempts the subject of `:not(.a)` and the like, unless it has a type.
    if (is_inner_ && !prefix && &simples.back() == &selector_.components.back()) return true;
    return namespace_of(element) == *selector_.default_namespace;
  }

  static bool test(css::Combinator, Element) { return true; }
  static bool test(const css::UniversalSelector&, Element) { return true; }
  bool test(css::NestingSelector, Element) const { return undecided(); }

  static bool test(const css::TypeSelector& type, Element element) {
    return selects_name(type.name, element.name().local_name());
  }

  static bool test(const css::IdSelector& id, Element element) {
    return selectable_id(element) == id.name;
  }

  bool test(const css::ClassSelector& wanted, Element element) {
    if (matcher_.memory_ && selectable_class_attribute(element)) {
      const auto& lists = matcher_.memory_->long_class_lists;
      const auto list = lists.find(&element.node());
      if (list != lists.end()) return list->second.contains(wanted.name);
    }
    bool found = false;
    std::size_t count = 0;
    visit_selectable_classes(element, [&](std::string_view name) {
      found |= name == wanted.name;
      ++count;
    });
    if (count > kFew) {
      parse::TextSet& list = matcher_.memory().long_class_lists[&element.node()];
      visit_selectable_classes(element, [&](std::string_view name) { list.insert(name); });
    }
    return found;
  }

  bool test(const css::AttributeSelector& attribute, Element element) const {
    return (attribute.prefix.kind != PrefixKind::Named || undecided()) &&
           match_attribute_selector(element, attribute, matcher_.origin_);
  }

  bool test(const css::PseudoSelector& pseudo, Element element) {
    using enum css::PseudoKind;
    if (pseudo.has_nth() && !pseudo.selectors.empty()) {
      return undecided() && any_inner(pseudo.selectors, element, doubt_);
    }
    switch (pseudo.kind) {
      case Empty: return !holds_content(element);
      case FirstChild: return !element.previous_element_sibling();
      case LastChild: return !element.next_element_sibling();
      case OnlyChild: return !element.previous_element_sibling() && !element.next_element_sibling();
      case FirstOfType:
      case NthOfType: return pseudo.nth.contains(position(element).of_type_from_start);
      case LastOfType:
      case NthLastOfType: return pseudo.nth.contains(position(element).of_type_from_end);
      case OnlyOfType:
        return position(element).of_type_from_start == 1 && position(element).of_type_from_end == 1;
      case NthChild: return pseudo.nth.contains(position(element).from_start);
      case NthLastChild: return pseudo.nth.contains(position(element).from_end);
      case Not: return !any_inner(pseudo.selectors, element, opposite_doubt());
      case Is:
      case Where: return any_inner(pseudo.selectors, element, doubt_);
      case Root: return !element.parent_element();
      case Scope:
        if (doubt_ != Doubt::None) return undecided();
        return matcher_.scope_ ? matcher_.scope_ == &element.node() : !element.parent_element();
      case Host: return false;
      case Has:
      case OtherClass:
      case PseudoElement: return undecided();
    }
    return false;
  }

  SiblingPosition position(Element element) { return matcher_.memory().positions.of(element); }

  /// `:not(:hover)` may match wherever `:hover` may fail.
  Doubt opposite_doubt() const {
    if (doubt_ == Doubt::None) return doubt_;
    return undecided() ? Doubt::Fails : Doubt::Passes;
  }

  bool any_inner(const css::SelectorList& selectors, Element element, Doubt doubt) {
    return std::any_of(selectors.begin(), selectors.end(), [&](const css::Selector& selector) {
      return inner(selector, element, doubt);
    });
  }

  /// Remembers the answers for relatives, or each level of `:not(:not(a a) a)` would multiply the
  /// cost. Not for the subject, whose attributes the caller may be about to change.
  bool inner(const css::Selector& selector, Element element, Doubt doubt) {
    Test test(matcher_, selector, subject_, doubt, true);
    if (element == subject_ || !selector.has_combinator()) return test.passes(element);
    auto& answers = matcher_.memory().inner_answers;
    const Question question{&selector, &element.node(), doubt};
    if (const auto known = answers.find(question); known != answers.end()) return known->second;
    const bool answer = test.passes(element);
    answers.emplace(question, answer);
    return answer;
  }

  Matcher& matcher_;
  const css::Selector& selector_;
  Element subject_;
  Doubt doubt_;
  bool is_inner_;
};

Matcher::Matcher(const Node* scope, SelectorOrigin origin) : scope_(scope), origin_(origin) {}
Matcher::~Matcher() = default;
Matcher::Matcher(Matcher&&) noexcept = default;
Matcher& Matcher::operator=(Matcher&&) noexcept = default;

bool Matcher::matches(const css::Selector& selector, Element element) {
  return Test(*this, selector, element, Doubt::None, false).passes(element);
}

bool Matcher::matches(const css::SelectorList& selectors, Element element) {
  return std::any_of(selectors.begin(), selectors.end(),
                     [&](const css::Selector& selector) { return matches(selector, element); });
}

bool Matcher::may_match(const css::Selector& selector, Element element) {
  return Test(*this, selector, element, Doubt::Passes, false).passes(element);
}

Matcher::Memory& Matcher::memory() {
  if (!memory_) memory_ = std::make_unique<Memory>();
  return *memory_;
}

}  // namespace zuph::ast
