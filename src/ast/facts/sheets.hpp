#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

#include "ast/element.hpp"
#include "css/declaration.hpp"
#include "css/selector/selector.hpp"

namespace zuph::css {
struct StyleRule;
}

namespace zuph::ast {

struct SelectorError;

/// Whether the element is a `<style>` that renderers read: SVG's, or XHTML's, which styles the
/// whole document too. One in another namespace is an element like any other.
inline bool is_style_element(Element element) {
  return element.is(ElementId::Style) ||
         (element.is(ElementId::Unknown) && element.name().local_name() == "style" &&
          element.name().prefix().ns_eq(collections::Namespace::XHTML));
}

/// Whether renderers read the text of a `<style>` as CSS: its `type` is missing, empty or
/// `text/css` in any case, with nothing around it. They pass over `text/less` and
/// `text/css;charset=utf-8` alike.
bool has_css_type(Element style);

/// Whether renderers read the element's text as a style sheet: a `<style>` that they read, of a
/// CSS type. Every job, the import and the editor ask this one question.
inline bool holds_sheet(Element element) {
  return is_style_element(element) && has_css_type(element);
}

/// Whether the declaration may be an `inherit` of `property`, or of any property that is not
/// inherited anyway when `property` is empty: an `inherit` anywhere in its value, such as the
/// fallback of a `var()`, counts. It takes the value of the element's parent, which must then
/// stay as it is: `<g><rect style="opacity:inherit"/></g>` is as opaque as the group, whatever is
/// around it.
bool inherits_from_parent(const css::Declaration& declaration, std::string_view property = {});

/// Whether the node holds or links to rules, parsed or not: a sheet that is not blank, an XHTML
/// `<link>` or an `xml-stylesheet` instruction.
bool brings_css(const Node& node);
/// Inline, as the import asks it of every element: only SVG's `<style>` and XHTML's elements can.
inline bool brings_css(Element element) {
  return (element.is(ElementId::Style) ||
          (element.is(ElementId::Unknown) &&
           element.name().prefix().ns_eq(collections::Namespace::XHTML))) &&
         brings_css(element.node());
}

/// One selector of a style rule.
struct SheetRule {
  const css::StyleRule* rule;
  const css::Selector* selector;
  css::Specificity specificity;
  /// Whether more than the selector decides if it applies: an at-rule, nesting, `<style media>`.
  bool is_conditional;
};

/// What the document's style sheets say. It points into them, so it lasts only while they stay
/// as they are.
class Sheets {
 public:
  using RuleSpan = std::span<const SheetRule* const>;
  /// Elements that match the same list of at least this many rules are given it at the same
  /// address, so that what is learnt of it can be remembered. Shorter lists cost less to read
  /// again than to look up.
  static constexpr std::size_t kSharedLength = 8;

  explicit Sheets(const Node& root);
  ~Sheets();

  /// Whether there is a `<style>` that is not blank, or an `xml-stylesheet` instruction.
  bool any() const { return index_ != nullptr; }
  /// Whether some CSS is out of sight: unparsed, imported or linked. It may mention, match and
  /// set anything, and the answers below allow for that.
  bool is_opaque() const;
  bool has_keyframes() const;
  /// The first selector that keeps styles from being computed, or null.
  const SelectorError* selector_error() const;

  /// Whether a selector mentions it, at any depth.
  bool mentions_element(std::string_view name) const;
  bool mentions_class(std::string_view name) const;
  bool mentions_id(std::string_view name) const;
  /// Whether a selector may test an attribute of this local name, at any depth, which CSS out of
  /// sight may do of any: `svg:not([viewBox])` tells a root that a job gives a `viewBox` from one
  /// without, and `[fill="#ff0000"]` does not match `fill="red"`. A job neither adds, removes nor
  /// renames such an attribute unless the user asked for it by name, and its value keeps the
  /// spelling that it was written with (`keep_tested_spellings`). Every job, the import and the
  /// editor ask this one question.
  bool mentions_attribute(std::string_view name) const;
  bool mentions_attribute(const Attr& attr) const {
    return mentions_attribute(attr.name.local_name());
  }
  /// Whether a selector depends on siblings or children: `+`, `~`, `:nth-child()`, `:empty`, ...
  bool tests_siblings() const;
  /// The same of the CSS that has been read alone, whatever CSS out of sight may do. Whether
  /// elements are counted is asked of this (`are_siblings_counted`).
  bool tests_siblings_in_sight() const;
  /// Whether a selector has a `>`, which taking a group away may make or break.
  bool tests_parents() const;

  /// The rules whose selectors may match the element, weakest first. Those that are not
  /// conditional do match, unless there is a selector error. Each element is matched when it is
  /// first asked about, not when the sheets were gathered, so this is no view of the tree as it
  /// was: a job asks after its own edits only where those leave the answer as it was, and after
  /// `Context::catch_up` elsewhere. Builds with assertions match again when asked after edits,
  /// and stop if the answer has changed.
  RuleSpan rules_for(Element element);
  bool may_match(Element element) { return is_opaque() || !rules_for(element).empty(); }
  /// Whether a rule or a keyframe may set the property on the element, also through a shorthand.
  bool may_set(Element element, std::string_view property);
  /// Whether a rule may give the element an `inherit` that `inherits_from_parent` tells of.
  bool may_inherit(Element element, std::string_view property = {});
  /// Whether a keyframe sets the property, and a CSS animation may run on the element.
  bool may_animate(Element element, std::string_view property);

 private:
  struct Index;

  std::unique_ptr<Index> index_;
};

}  // namespace zuph::ast
