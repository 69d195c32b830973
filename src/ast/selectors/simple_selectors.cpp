/*
 * Decides whether one element satisfies an id, class, type or attribute selector, by reading its
 * name and attributes alone. `match_attribute_selector` finds attributes by name, then
 * `value_matches` chooses which form of the value to compare and in which letter case, and
 * `satisfies` applies the operator. `compares_whole_value` and `visit_compared_value` serve to
 * file and look up `[name=value]` in a hash table. The latter shares `with_compared_value` with
 * the matching of a document's selectors, so that both see the same text.
 */
#include "ast/selectors/simple_selectors.hpp"

#include <algorithm>
#include <span>
#include <string>

#include "ast/class_list.hpp"
#include "ast/tested_spellings.hpp"
#include "parse/characters.hpp"

namespace zuph::ast {
namespace {

using css::AttributeSelector;

/// The attributes whose values selectors compare in any ASCII case, by the HTML Standard. Sorted.
// clang-format off
constexpr std::string_view kCaseInsensitiveAttributes[] = {
    "accept", "accept-charset", "align", "alink", "axis", "bgcolor", "charset", "checked", "clear",
    "codetype", "color", "compact", "declare", "defer", "dir", "direction", "disabled", "enctype",
    "face", "frame", "hreflang", "http-equiv", "lang", "language", "link", "media", "method",
    "multiple", "nohref", "noresize", "noshade", "nowrap", "readonly", "rel", "rev", "rules",
    "scope", "scrolling", "selected", "shape", "target", "text", "type", "valign", "valuetype",
    "vlink",
};
// clang-format on

const Attr* find_typed_or_not(Element element, AttrId id, std::string_view local_name) {
  for (const Attr& attr : element.attributes()) {
    // An attribute of unknown name counts only without a prefix, so `x:id` is no id. The first
    // that fits wins.
    if (attr.name == id || (attr.name.is_unknown() && attr.name.local_name() == local_name &&
                            attr.name.prefix().value().empty())) {
      return &attr;
    }
  }
  return nullptr;
}

// Visits no empty word: of ` a  b` it gives `a` and `b`. Repeated words are visited each time.
template <class Visit>
void visit_words(std::string_view text, Visit visit) {
  for (auto start = text.begin(); start != text.end();) {
    const auto end = std::find_if(start, text.end(), parse::is_ascii_whitespace);
    if (end != start) visit(std::string_view(start, end));
    start = end == text.end() ? end : end + 1;
  }
}

bool satisfies(std::string_view text, AttributeSelector::Operator op, std::string_view wanted) {
  using enum AttributeSelector::Operator;
  switch (op) {
    case Exists: return true;
    case Equals: return text == wanted;
    case Includes: {
      bool found = false;
      // Words are never empty and hold no white space, so a wanted value that is empty or has a
      // space in it matches nothing.
      visit_words(text, [&](std::string_view word) { found |= word == wanted; });
      return found;
    }
    case DashMatch:
      // `en` matches `en` and `en-US` but not `english`. The size is compared first, as there is
      // no character to read after an exact match.
      return text.starts_with(wanted) &&
             (text.size() == wanted.size() || text[wanted.size()] == '-');
    // Every text starts with, ends with and contains the empty string, but by the Selectors
    // standard these three operators then match nothing.
    case Prefix: return !wanted.empty() && text.starts_with(wanted);
    case Suffix: return !wanted.empty() && text.ends_with(wanted);
    case Substring: return !wanted.empty() && text.find(wanted) != std::string_view::npos;
  }
  return false;
}

bool is_case_insensitive(std::string_view name) {
  // The search needs the table sorted and compares exactly, so a name with a capital in it is
  // never found.
  return std::binary_search(std::begin(kCaseInsensitiveAttributes),
                            std::end(kCaseInsensitiveAttributes), name);
}

bool ignores_case(const AttributeSelector& selector, const Attr& attr) {
  // A written flag overrules the table: `[type=A]` matches `type="a"`, but `[type=A s]` does not.
  if (selector.letter_case != AttributeSelector::Case::Unwritten) {
    return selector.letter_case == AttributeSelector::Case::Insensitive;
  }
  return attr.name.prefix().value().empty() && is_case_insensitive(attr.name.local_name());
}

std::string lower_case(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), parse::to_lower);
  return text;
}

/// The value as written, or as the typed value reads.
template <class Visit>
void with_compared_value(const Attr& attr, Visit&& visit) {
  if (const auto* text = attr.text()) return visit(*text);
  // This text lives only until `visit` returns, so a visitor must copy what it wants to keep.
  visit(attr.to_value_string());
}

bool value_matches(const AttributeSelector& selector, const Attr& attr, SelectorOrigin origin) {
  // Presence is enough here, which spares making a string of a typed value.
  if (selector.op == AttributeSelector::Operator::Exists) return true;
  // Only a caller's selector on a value held unparsed takes the readable form; all else compares
  // the text as written or the typed value's string.
  const bool reads_held = origin == SelectorOrigin::Caller && attr.is_unparsed();
  if (ignores_case(selector, attr)) {
    return satisfies(lower_case(reads_held ? readable_value(attr) : attr.to_value_string()),
                     selector.op, lower_case(std::string(selector.value)));
  }
  if (reads_held) return satisfies(readable_value(attr), selector.op, selector.value);
  bool found = false;
  with_compared_value(
      attr, [&](std::string_view text) { found = satisfies(text, selector.op, selector.value); });
  return found;
}

}  // namespace

std::string_view selectable_id(Element element) {
  const Attr* id = find_typed_or_not(element, AttrId::Id, "id");
  // An id that is not held as text counts as none.
  return id && id->text() ? *id->text() : std::string_view();
}

const Attr* selectable_class_attribute(Element element) {
  return find_typed_or_not(element, AttrId::Class, "class");
}

void visit_selectable_classes(Element element, parse::FunctionRef<void(std::string_view)> visit) {
  const Attr* attr = selectable_class_attribute(element);
  if (!attr) return;
  if (const auto* text = attr->text()) return visit_words(*text, visit);
  for (const std::string_view token : ClassList(element).tokens()) visit(token);
}

// The name must have no capital because `selects_name` would let it select two names, and the
// value must be compared in its exact case because a hash look-up finds one spelling only. So
// `[fill=red]` qualifies, while `[type=a]` does so only with the `s` flag, `type` being in the
// table.
bool compares_whole_value(const AttributeSelector& selector) {
  using enum AttributeSelector::Case;
  const std::string_view name = selector.name;
  return selector.op == AttributeSelector::Operator::Equals &&
         std::all_of(name.begin(), name.end(), [](char c) { return parse::to_lower(c) == c; }) &&
         (selector.letter_case == Sensitive ||
          (selector.letter_case == Unwritten && !is_case_insensitive(name)));
}

void visit_compared_value(const Attr& attr, parse::FunctionRef<void(std::string_view)> visit) {
  with_compared_value(attr, visit);
}

// Only the written name is lowered: `linearGradient` selects both `linearGradient` and
// `lineargradient`, but `lineargradient` does not select `linearGradient`.
bool selects_name(std::string_view written, std::string_view name) {
  return written == name || std::equal(written.begin(), written.end(), name.begin(), name.end(),
                                       [](char a, char b) { return parse::to_lower(a) == b; });
}

bool match_attribute_selector(Element element, const AttributeSelector& selector,
                              SelectorOrigin origin) {
  using enum css::NamespacePrefix::Kind;
  const bool allows_prefix = selector.prefix.kind == Any || selector.prefix.kind == Named;
  const std::span<const Attr> attributes = element.attributes();
  // Several attributes can share a local name under different prefixes, so one whose value fails
  // does not end the search. For `*|href`, either `href` or `xlink:href` may satisfy it; for plain
  // `href`, just the one without a prefix.
  return std::any_of(attributes.begin(), attributes.end(), [&](const Attr& attr) {
    return selects_name(selector.name, attr.name.local_name()) &&
           (allows_prefix || attr.name.prefix().value().empty()) &&
           value_matches(selector, attr, origin);
  });
}

}  // namespace zuph::ast
