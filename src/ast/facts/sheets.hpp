#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "ast/element.hpp"
#include "css/declaration.hpp"
#include "css/selector/selector.hpp"
#include "css/style_sheet.hpp"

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

/// Whether the node holds or links to rules, parsed or not: a sheet that holds a rule, an XHTML
/// `<link>` or an `xml-stylesheet` instruction. A sheet whose text parses to no rule, as
/// `@charset "utf-8";` or comments alone, holds none.
bool brings_css(const Node& node);
/// Whether the element may bring CSS at all: only SVG's `<style>` and XHTML's elements can. The
/// import asks the questions on CSS of every element through it.
inline bool may_bring_css(Element element) {
  return element.is(ElementId::Style) ||
         (element.is(ElementId::Unknown) &&
          element.name().prefix().ns_eq(collections::Namespace::XHTML));
}
inline bool brings_css(Element element) {
  return may_bring_css(element) && brings_css(element.node());
}

/// What CSS that zuph cannot see may do: that of an `@import`, an XHTML `<link>` or an
/// `xml-stylesheet` instruction, and a sheet held as its text (XHTML's, or one that does not
/// parse). Real documents import sheets that select by class and ancestry and set `fill` or
/// `filter`, and are taken for no more than that.
enum class CssOutOfSight : std::uint8_t {
  None,
  /// It may set any property on any element that it selects by name, id, class or ancestry, and
  /// tests no attribute but `id` and `class`.
  Selects,
  /// A held text with a `[`, which a browser's error recovery may keep in a rule that tests any
  /// attribute.
  TestsAttributes,
};

/// What CSS out of sight the node brings, which only SVG's `<style>`, XHTML's elements and
/// instructions can. `Sheets` adds up the answers of every node; the import and the writer ask it
/// of one node at a time. Inline, as they ask it of every node.
CssOutOfSight css_out_of_sight_of_candidate(const Node& node);
inline CssOutOfSight css_out_of_sight(Element element) {
  return may_bring_css(element) ? css_out_of_sight_of_candidate(element.node())
                                : CssOutOfSight::None;
}
inline CssOutOfSight css_out_of_sight(const Node& node) {
  if (const auto element = node.element()) return css_out_of_sight(*element);
  return node.is(NodeKind::ProcessingInstruction) ? css_out_of_sight_of_candidate(node)
                                                  : CssOutOfSight::None;
}

/// Whether the selectors of a sheet with this text, parsed or held as written, may test an
/// attribute: only `[` can open an attribute selector (an escaped `\5b` is part of a name), and a
/// test of presence counts too, as `:not([style])` tells an empty `style` from none.
inline bool may_test_attributes(std::string_view sheet_text) {
  return sheet_text.find('[') != std::string_view::npos;
}

/// What a selector may count of the elements around the one that it tests, each kind taking in
/// those before it.
enum class Counting : std::uint8_t {
  None,
  /// Its siblings or children: `+`, `~`, `:first-child`, `:nth-child()`, `:only-of-type`,
  /// `:has()`, ..., so that one more or less may restyle others.
  Elements,
  /// Its text as well: `:empty`, which a text of white space alone makes false.
  Texts,
};

/// What the selectors of a sheet with this text, held as written, may count. It is read as a
/// browser reads it, token by token: `:\65mpty` is `:empty`, and a `+` in a comment or a string
/// counts for nothing. A `+` or a `~` anywhere else counts, as error recovery may keep it in a
/// rule.
Counting may_count(std::string_view sheet_text);

/// A sheet read from the text of a `<style>`.
struct ReadSheet {
  css::StyleSheet sheet;
  /// The element's texts as one, as a comment may split a rule.
  std::string_view text;
};

/// The sheet that renderers read in the texts of a `<style>`: none if they do not parse, or parse
/// to no rule, as `@charset "utf-8";` alone. Such a text stays as written. The import and the
/// editor read a sheet through it.
std::optional<ReadSheet> read_sheet(Element style, parse::Arena& arena);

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

  /// Whether some node brings CSS (`brings_css`).
  bool any() const { return index_ != nullptr; }
  /// Whether some CSS is out of sight (`CssOutOfSight`). It may mention any element, id or class,
  /// match any element and set anything, and the answers below allow for that.
  bool has_css_out_of_sight() const;
  bool has_keyframes() const;
  /// The first selector that keeps styles from being computed, or null.
  const SelectorError* selector_error() const;

  /// Whether a selector mentions it, at any depth.
  bool mentions_element(std::string_view name) const;
  bool mentions_class(std::string_view name) const;
  bool mentions_id(std::string_view name) const;
  /// Whether a selector may test an attribute of this local name, at any depth:
  /// `svg:not([viewBox])` tells a root that a job gives a `viewBox` from one without, and
  /// `[fill="#ff0000"]` does not match `fill="red"`. CSS out of sight tests `id` and `class`, and
  /// a held text with a `[` any attribute. A job neither adds, removes nor renames such an
  /// attribute unless the user asked for it by name, and its value keeps the spelling that it was
  /// written with (`keep_tested_spellings`). Every job, the import and the editor ask this one
  /// question.
  bool mentions_attribute(std::string_view name) const;
  bool mentions_attribute(const Attr& attr) const {
    return mentions_attribute(attr.name.local_name());
  }
  /// Whether a selector may count siblings or children (`Counting::Elements`), CSS out of sight
  /// included. The jobs that move, merge or reorder drawn elements ask this.
  bool tests_siblings() const;
  /// The same of what zuph reads: the sheets that it parsed, and the tokens of those that it holds
  /// as their text (`may_count`). It takes an `@import` or a link to count nothing. Whether
  /// elements are counted beside one that a job removes or empties is asked of this
  /// (`are_siblings_counted`).
  bool counts_siblings() const;
  /// Whether a selector may test the element with `:empty`, which tells it from one without its
  /// text, even one of white space alone; comments and instructions it does not see. A rule says
  /// which element by the type of the compound that `:empty` stands in; any other, as in `:empty`,
  /// `:not(:empty)` or a held text's `:empty`, may test any element. As for
  /// `counts_siblings`, an `@import` or a link tests none. Every job that empties an element,
  /// and the writer, which drops white space, ask this.
  bool may_test_empty(Element element) const;
  /// Whether a selector has a `>`, which taking a group away may make or break.
  bool tests_parents() const;

  /// The rules whose selectors may match the element, weakest first. Those that are not
  /// conditional do match, unless there is a selector error. Each element is matched when it is
  /// first asked about, not when the sheets were gathered, so this is no view of the tree as it
  /// was: a job asks after its own edits only where those leave the answer as it was, and after
  /// `Context::catch_up` elsewhere. Builds with assertions match again when asked after edits,
  /// and stop if the answer has changed.
  RuleSpan rules_for(Element element);
  bool may_match(Element element) { return has_css_out_of_sight() || !rules_for(element).empty(); }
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
