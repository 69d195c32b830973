#pragma once

#include <cstdint>
#include <forward_list>
#include <string_view>

#include <boost/unordered/unordered_flat_map.hpp>

#include "ast/facts/animations.hpp"
#include "ast/facts/sheets.hpp"
#include "ast/styles/computed_styles.hpp"
#include "parse/arena.hpp"

namespace zuph::ast {

/// Answers for `ComputedStyles`, one property at a time. What an element passes to its children
/// is worked out once, which keeps a pass over the tree linear whatever its depth.
class Cascade {
 public:
  Cascade(Sheets& sheets, const Animations& animations)
      : sheets_(sheets), animations_(animations) {}

  /// The winner among the declarations of the element's `style` and of the sheets.
  ComputedValue declared(Element element, std::string_view name, css::PropertyId property);
  /// The same, with the presentation attribute below them all.
  ComputedValue own(Element element, AttrId id);
  ComputedValue inherited(Element element, AttrId id);
  ComputedValue computed(Element element, AttrId id);

 private:
  /// A question put to the rules of the sheets alone.
  struct RulesAsked {
    const SheetRule* const* rules;
    std::string_view name;
    css::PropertyId property;
    bool is_important;

    bool operator==(const RulesAsked&) const = default;

    struct Hash {
      std::size_t operator()(const RulesAsked& asked) const noexcept;
    };
  };

  class Contest;

  void offer_sheets(Contest& contest, Sheets::RuleSpan rules, std::string_view name,
                    css::PropertyId property, bool is_important);
  ComputedValue kept(ComputedValue value);

  Sheets& sheets_;
  const Animations& animations_;
  /// By node id and attribute id.
  boost::unordered_flat_map<std::uint64_t, ComputedValue> passed_down_;
  /// What long lists of rules give a property, as one offer.
  boost::unordered_flat_map<RulesAsked, ComputedValue, RulesAsked::Hash> from_sheets_;
  parse::Arena names_;
  // Copies, because jobs edit an ancestor's attributes while its descendants still ask.
  std::forward_list<Attr> attributes_;
  std::forward_list<css::Declaration> declarations_;
};

}  // namespace zuph::ast
