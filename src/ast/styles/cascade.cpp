/*
 * Works out which declaration or attribute wins for one property of one element, and what an
 * element passes down to its children. A computed value is sought among the element's own
 * declarations and attribute first, then by climbing to the parent, and what each parent passes
 * down is remembered. Sheet rules and the `style` block enter a contest in rising strength, so the
 * order of the offers decides the winner. Nothing here refreshes a remembered answer after an
 * edit.
 */
#include "ast/styles/cascade.hpp"

#include <functional>

#include "collections/attribute/property_attr.hpp"
#include "css/property_overlap.hpp"
#include "css/rule.hpp"
#include "parse/text_hash.hpp"

namespace zuph::ast {
namespace {

using css::PropertyId;

struct PropertyRange {
  PropertyId first;
  PropertyId last;
};

/// The typed properties whose declarations may bear on `id`. A shorthand precedes its longhands.
PropertyRange typed_rivals(PropertyId id) {
  constexpr PropertyRange kFamilies[] = {{PropertyId::Font, PropertyId::FontWeight},
                                         {PropertyId::Marker, PropertyId::MarkerStart}};
  for (const PropertyRange family : kFamilies) {
    if (id >= family.first && id <= family.last) return family;
  }
  // An untyped property gets the range from the zero id up to `Other`, so typed declarations in it
  // are judged by name overlap instead of being skipped. A typed one outside the families has only
  // itself as rival.
  return {id == PropertyId::Other ? PropertyId{} : id, id};
}

using DeclarationList = std::vector<css::Declaration> css::DeclarationBlock::*;

}  // namespace

/// Finds the winner among declarations that are offered from the weakest to the strongest.
class Cascade::Contest {
 public:
  Contest(std::string_view name, PropertyId property)
      : name_(name), property_(property), rivals_(typed_rivals(property)) {}

  // Each match replaces the one before it, so lists must be offered in rising strength. Dynamic is
  // never taken back, even when a later unconditional declaration wins.
  void offer(const std::vector<css::Declaration>& list, StyleOrigin origin, bool is_conditional) {
    for (const css::Declaration& declaration : list) {
      const bool is_typed = declaration.id != PropertyId::Other;
      if (is_typed && (declaration.id < rivals_.first || declaration.id > rivals_.last)) continue;
      const bool is_same = is_typed ? declaration.id == property_ : declaration.name == name_;
      if (!is_same && !sets_indirectly(declaration)) continue;
      // An indirect match, such as `all`, takes the origin but leaves no declaration: the property
      // is set, to a value that cannot be told.
      winner.declaration = is_same ? &declaration : nullptr;
      winner.origin = origin;
      if (is_conditional) winner.mode = StyleMode::Dynamic;
    }
  }

  /// Takes what `offer` would have made of declarations that another contest was offered.
  void adopt(const ComputedValue& outcome) {
    if (outcome.origin != StyleOrigin::None) {
      winner.declaration = outcome.declaration;
      winner.origin = outcome.origin;
    }
    if (outcome.is_dynamic()) winner.mode = StyleMode::Dynamic;
  }

  ComputedValue winner;

 private:
  bool sets_indirectly(const css::Declaration& declaration) const {
    // A longhand such as `marker-end` gives the attribute `marker` no value.
    if (property_ == PropertyId::Marker || property_ == PropertyId::Font) {
      return declaration.name == "all";
    }
    return css::properties_overlap(declaration.name, name_);
  }

  std::string_view name_;
  PropertyId property_;
  PropertyRange rivals_;
};

std::size_t Cascade::RulesAsked::Hash::operator()(const RulesAsked& asked) const noexcept {
  std::size_t hash = parse::TextHash{}(asked.name);
  parse::mix_hash(hash, std::hash<const SheetRule* const*>{}(asked.rules));
  // Importance takes the lowest bit: property 3 mixes in 6 when normal and 7 when important.
  parse::mix_hash(hash, static_cast<std::size_t>(asked.property) << 1 | asked.is_important);
  return hash;
}

/// Many elements that match the same long list of rules ask it the same questions.
void Cascade::offer_sheets(Contest& contest, Sheets::RuleSpan rules, std::string_view name,
                           PropertyId property, bool is_important) {
  const DeclarationList list =
      is_important ? &css::DeclarationBlock::important : &css::DeclarationBlock::normal;
  const auto offer_rules = [&](Contest& to) {
    for (const SheetRule* rule : rules) {
      to.offer(rule->rule->declarations.*list, StyleOrigin::Sheet, rule->is_conditional);
    }
  };
  if (rules.size() < Sheets::kSharedLength) return offer_rules(contest);
  // The key holds the address of the rule list, not its rules, so a shared list must stay in place
  // and unchanged while answers are remembered.
  auto known = from_sheets_.find({rules.data(), name, property, is_important});
  if (known == from_sheets_.end()) {
    // A fresh contest keeps this element's earlier offers, such as its normal inline style, out of
    // an outcome that other elements will reuse.
    Contest alone(name, property);
    offer_rules(alone);
    const RulesAsked asked{rules.data(), names_.keep(name), property, is_important};
    known = from_sheets_.emplace(asked, alone.winner).first;
  }
  contest.adopt(known->second);
}

ComputedValue Cascade::declared(Element element, std::string_view name, PropertyId property) {
  const Attr* style = element.find(AttrId::Style);
  const auto* block = style ? style->get<css::DeclarationBlock>() : nullptr;
  if (!style && !sheets_.any()) return {};

  Contest contest(name, property);
  const auto rules = sheets_.rules_for(element);
  // Sheets come before inline within each pass: a sheet's `fill: red !important` beats an inline
  // `fill: blue`, but loses to an inline `fill: blue !important`.
  for (const bool is_important : {false, true}) {
    if (!rules.empty()) offer_sheets(contest, rules, name, property, is_important);
    if (block)
      contest.offer(is_important ? block->important : block->normal, StyleOrigin::Inline, false);
  }
  // A `style` without a parsed block could set anything, so even an absent result turns Dynamic.
  if ((style && !block) || (sheets_.any() && sheets_.may_animate(element, name))) {
    contest.winner.mode = StyleMode::Dynamic;
  }
  return contest.winner;
}

ComputedValue Cascade::own(Element element, AttrId id) {
  const AttrName name(id);
  ComputedValue value = declared(element, name.local_name(), collections::to_property_id(id));
  // A declaration hides the attribute even when its value is unknown.
  if (value.origin == StyleOrigin::None) {
    value.attribute = element.find(id);
    if (value.attribute) value.origin = StyleOrigin::Attribute;
  }
  if (animations_.any() && animations_.is_animated(element, name)) value.mode = StyleMode::Dynamic;
  return value;
}

ComputedValue Cascade::inherited(Element element, AttrId id) {
  const auto parent = element.parent_element();
  if (!parent || !has_flag(id, collections::AttrFlags::Inheritable)) return {};

  // Node 5 and attribute index 3 give 5 * 65536 + 3 = 327683. An index of 65536 or more would run
  // into the bits of the node id.
  const std::uint64_t key = std::uint64_t{parent->node().id()} << 16 | index_of(id);
  if (const auto known = passed_down_.find(key); known != passed_down_.end()) return known->second;
  // The climb may itself insert into `passed_down_` and move its entries, so nothing found by the
  // lookup above is used after it.
  const ComputedValue value = kept(computed(*parent, id));
  passed_down_.emplace(key, value);
  return value;
}

ComputedValue Cascade::computed(Element element, AttrId id) {
  const ComputedValue value = own(element, id);
  if (value.origin != StyleOrigin::None) return value;
  ComputedValue from_above = inherited(element, id);
  // An element that sets nothing may still be animated, which makes the inherited value uncertain
  // for it as well.
  if (value.is_dynamic()) from_above.mode = StyleMode::Dynamic;
  return from_above;
}

ComputedValue Cascade::kept(ComputedValue value) {
  // A value from further up already points at copies, so it is copied only at the ancestor that
  // sets it. List nodes do not move, which keeps those pointers valid as more are added.
  if (std::exchange(value.is_inherited, true)) return value;
  if (value.attribute) value.attribute = &attributes_.emplace_front(*value.attribute);
  if (value.declaration) value.declaration = &declarations_.emplace_front(*value.declaration);
  return value;
}

}  // namespace zuph::ast
