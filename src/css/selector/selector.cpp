/*
 * Computes the specificity of parsed selectors, answers questions about their structure and writes
 * them back as CSS. A selector is a flat vector of components in which combinators separate the
 * compounds, so most of the work is a visit to one component after another. Pseudo-classes hold
 * selector lists of their own, which makes both weighing and writing recursive: `weight_of` calls
 * `Selector::specificity`, and `ComponentWriter` calls the list form of `write`.
 */
#include "css/selector/selector.hpp"

#include <algorithm>
#include <array>

#include "css/printer.hpp"
#include "css/tokenizer.hpp"
#include "parse/characters.hpp"
#include "parse/overloaded.hpp"

namespace zuph::css {
namespace {

constexpr Specificity kTypeWeight = 1;
constexpr Specificity kClassWeight = 1 << 10;
constexpr Specificity kIdWeight = 1 << 20;

/// Adds column by column, so that 1024 classes do not weigh as much as an id.
Specificity add(Specificity a, Specificity b) {
  // A column stops at 1023 instead of carrying: 1020 classes plus 5 give 1023, and the id column
  // stays as it was.
  constexpr Specificity kFull = 1023;
  Specificity sum = 0;
  for (const Specificity unit : {kTypeWeight, kClassWeight, kIdWeight}) {
    sum += unit * std::min((a / unit & kFull) + (b / unit & kFull), kFull);
  }
  return sum;
}

// `:is()`, `:not()` and `:has()` weigh as much as their heaviest argument, or 0 when the list is
// empty. Other kinds add their own weight: `:nth-child(2n of .a, #b)` is one id plus one class.
Specificity weight_of(const PseudoSelector& pseudo) {
  using enum PseudoKind;
  if (pseudo.kind == Where) return 0;
  // Returns before the arguments are looked at, so `:-webkit-any(#a)` weighs one class and not an
  // id.
  if (pseudo.kind == OtherClass) return kClassWeight;
  Specificity heaviest = 0;
  for (const Selector& inner : pseudo.selectors) heaviest = std::max(heaviest, inner.specificity());
  if (pseudo.kind == Not || pseudo.kind == Is || pseudo.kind == Has) return heaviest;
  return add(heaviest, pseudo.kind == PseudoElement ? kTypeWeight : kClassWeight);
}

// The generic case gives 0 to combinators, `*` and `&`.
Specificity weight_of(const Component& component) {
  return std::visit(parse::Overloaded{
                        [](const IdSelector&) { return kIdWeight; },
                        [](const ClassSelector&) { return kClassWeight; },
                        [](const AttributeSelector&) { return kClassWeight; },
                        [](const TypeSelector&) { return kTypeWeight; },
                        [](const PseudoSelector& pseudo) { return weight_of(pseudo); },
                        [](const auto&) { return Specificity{0}; },
                    },
                    component);
}

/// Whether `text` is an identifier as it stands. Those that begin with `-` are not worth the test.
bool is_plain_ident(std::string_view text) {
  // The test for an empty value must come first, since `front()` needs a character. A value such
  // as `1x` fails and keeps its quotes.
  return !text.empty() && (parse::is_ascii_letter(text.front()) || text.front() == '_') &&
         std::all_of(text.begin(), text.end(), is_ident_char);
}

struct ComponentWriter {
  Printer& printer;
  // Set for the first component of a selector, where a leading combinator, as in `> a`, needs no
  // space before it.
  bool is_first = false;

  void prefix(const NamespacePrefix& prefix) const {
    if (prefix.kind == NamespacePrefix::Kind::Any) printer.text('*');
    if (prefix.kind == NamespacePrefix::Kind::Named) printer.ident(prefix.name);
    if (prefix.kind != NamespacePrefix::Kind::Unwritten) printer.text('|');
  }

  void operator()(Combinator combinator) const {
    // Here the space is the combinator itself, so it cannot be left to `optional_space`.
    if (combinator == Combinator::Descendant) return printer.text(' ');
    if (!is_first) printer.optional_space();
    // The enumerator is the index: `Child` is 1 and picks `>`. The string must follow the order of
    // `Combinator`.
    printer.text(" >+~"[static_cast<int>(combinator)]);
    printer.optional_space();
  }

  void operator()(const UniversalSelector& universal) const {
    prefix(universal.prefix);
    printer.text('*');
  }

  void operator()(const TypeSelector& type) const {
    prefix(type.prefix);
    printer.ident(type.name);
  }

  void operator()(const IdSelector& id) const {
    printer.text('#');
    printer.ident(id.name);
  }

  void operator()(const ClassSelector& selector) const {
    printer.text('.');
    printer.ident(selector.name);
  }

  void operator()(const AttributeSelector& attribute) const {
    // Both arrays are indexed by enumerator and must keep the order of `Operator` and `Case`.
    static constexpr std::array kOperators{"", "=", "~=", "|=", "^=", "$=", "*="};
    static constexpr std::array kFlags{"", " i", " s"};
    printer.text('[');
    prefix(attribute.prefix);
    printer.ident(attribute.name);
    if (attribute.op != AttributeSelector::Operator::Exists) {
      printer.text(kOperators[static_cast<std::size_t>(attribute.op)]);
      if (printer.minify() && is_plain_ident(attribute.value)) {
        printer.ident(attribute.value);
      } else {
        printer.string(attribute.value);
      }
      // The space inside the flag keeps it apart from an unquoted value: `[a=b i]`, not `[a=bi]`.
      printer.text(kFlags[static_cast<std::size_t>(attribute.letter_case)]);
    }
    printer.text(']');
  }

  void operator()(const PseudoSelector& pseudo) const {
    printer.text(pseudo.double_colon ? "::" : ":");
    // A plain `url(` begins a URL; only an escaped name, as in `u\rl(`, is read as a function.
    if (pseudo.is_function && parse::equals_ignoring_case(pseudo.name, "url")) printer.text('\\');
    printer.ident(pseudo.name);
    if (!pseudo.is_function) return;
    printer.text('(');
    if (pseudo.has_nth()) {
      write(pseudo.nth, printer);
      if (!pseudo.selectors.empty()) printer.text(" of ");
    }
    // The parser fills either the selectors or the argument text, and the empty one writes
    // nothing.
    write(pseudo.selectors, printer);
    printer.text(pseudo.argument);
    printer.text(')');
  }

  void operator()(NestingSelector) const { printer.text('&'); }
};

}  // namespace

// Walks back from the end to the nearest combinator: `a > b.c` gives `b` and `.c`. The span points
// into `components`, so a change to that vector can invalidate it.
std::span<const Component> Selector::subject() const {
  auto first = components.end();
  while (first != components.begin() && !std::holds_alternative<Combinator>(first[-1])) --first;
  return {first, components.end()};
}

// Looks at the selector's own components and not at those inside parentheses.
bool Selector::has_pseudo_element() const {
  return std::any_of(components.begin(), components.end(), [](const Component& component) {
    const auto* pseudo = std::get_if<PseudoSelector>(&component);
    return pseudo && pseudo->kind == PseudoKind::PseudoElement;
  });
}

Specificity Selector::specificity() const {
  Specificity sum = 0;
  for (const Component& component : components) sum = add(sum, weight_of(component));
  return sum;
}

void write(const Component& component, Printer& printer) {
  std::visit(ComponentWriter{printer}, component);
}

void write(const Selector& selector, Printer& printer) {
  for (const Component& component : selector.components) {
    // The address tells the first component apart without a counter.
    std::visit(ComponentWriter{printer, &component == selector.components.data()}, component);
  }
}

void write(const SelectorList& list, Printer& printer) {
  for (const Selector& selector : list) {
    if (&selector != list.data()) printer.comma();
    write(selector, printer);
  }
}

}  // namespace zuph::css
