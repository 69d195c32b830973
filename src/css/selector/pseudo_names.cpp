/*
 * Looks up how a pseudo-class or pseudo-element is classified, what its parentheses take and
 * whether it is portable. Four constant tables hold the known names, one for each pairing of one
 * or two colons with a plain or functional form. The lookup picks a table by form and scans it in
 * order, so the same name can mean different things: `:host` is an `OtherClass`, `:host()` a
 * `Host`. A name missing from its table still gets a usable answer.
 */
#include "css/selector/pseudo_names.hpp"

#include <span>

#include "parse/characters.hpp"

namespace zuph::css {
namespace {

using enum PseudoKind;
using Takes = PseudoArgument;

// The defaults describe a plain state class, so `{"hover"}` means an `OtherClass` without argument
// that is portable.
struct Row {
  std::string_view name;
  PseudoKind kind = OtherClass;
  Takes argument = Takes::None;
  bool is_portable = true;
};

// clang-format off
constexpr Row kClasses[] = {
    {"root", Root}, {"scope", Scope}, {"empty", Empty},
    {"first-child", FirstChild}, {"last-child", LastChild}, {"only-child", OnlyChild},
    {"first-of-type", FirstOfType}, {"last-of-type", LastOfType}, {"only-of-type", OnlyOfType},
    {"before", PseudoElement}, {"after", PseudoElement},
    {"first-line", PseudoElement}, {"first-letter", PseudoElement},
    {"hover"}, {"active"}, {"focus"}, {"focus-visible"}, {"focus-within"}, {"target"},
    {"link"}, {"visited"}, {"any-link"}, {"host"}, {"defined"}, {"modal"}, {"fullscreen"},
    {"enabled"}, {"disabled"}, {"checked"}, {"indeterminate"}, {"default"}, {"required"},
    {"optional"}, {"valid"}, {"invalid"}, {"in-range"}, {"out-of-range"}, {"read-only"},
    {"read-write"}, {"placeholder-shown"}, {"user-valid"}, {"user-invalid"}, {"autofill"},
};

// The first four are in `kClasses` too, since one colon is enough for them. `:selection` is not,
// so it counts as an unknown class.
constexpr Row kElements[] = {
    {"before", PseudoElement}, {"after", PseudoElement},
    {"first-line", PseudoElement}, {"first-letter", PseudoElement},
    {"selection", PseudoElement}, {"marker", PseudoElement}, {"placeholder", PseudoElement},
    {"backdrop", PseudoElement}, {"cue", PseudoElement}, {"file-selector-button", PseudoElement},
};
// clang-format on

constexpr Row kClassFunctions[] = {
    {"not", Not, Takes::Selectors},
    {"is", Is, Takes::OptionalSelectors},
    {"where", Where, Takes::OptionalSelectors},
    {"has", Has, Takes::RelativeSelectors},
    {"nth-child", NthChild, Takes::NthOf},
    {"nth-last-child", NthLastChild, Takes::NthOf},
    {"nth-of-type", NthOfType, Takes::Nth},
    {"nth-last-of-type", NthLastOfType, Takes::Nth},
    {"host", Host, Takes::Compound},
    {"lang", OtherClass, Takes::Text},
    {"dir", OtherClass, Takes::Text},
    {"host-context", OtherClass, Takes::Compound, false},
    {"current", OtherClass, Takes::Selectors, false},
    {"matches", OtherClass, Takes::Selectors, false},
    {"-webkit-any", OtherClass, Takes::Selectors, false},
    {"-moz-any", OtherClass, Takes::Selectors, false},
};

// `::cue` is portable as a plain name but not with an argument.
constexpr Row kElementFunctions[] = {
    {"slotted", PseudoElement, Takes::Compound},
    {"part", PseudoElement, Takes::Text},
    {"cue", PseudoElement, Takes::Selectors, false},
};

std::span<const Row> rows_for(bool double_colon, bool is_function) {
  using Rows = std::span<const Row>;
  // The arrays differ in length, so both branches are converted to a span to give the conditional
  // one type.
  if (is_function) return double_colon ? Rows(kElementFunctions) : Rows(kClassFunctions);
  return double_colon ? Rows(kElements) : Rows(kClasses);
}

}  // namespace

PseudoSyntax find_pseudo(std::string_view name, bool double_colon, bool is_function) {
  for (const Row& row : rows_for(double_colon, is_function)) {
    if (parse::equals_ignoring_case(row.name, name)) {
      // Gives the table's spelling, so `:HOVER` becomes `hover` and later comparisons and output
      // see one form.
      return {row.name, row.kind, row.argument, row.is_portable};
    }
  }
  // The name still points into the caller's text here. Not being portable lets callers treat the
  // selector with caution.
  return {name, double_colon ? PseudoElement : OtherClass, is_function ? Takes::Text : Takes::None,
          false};
}

}  // namespace zuph::css
