/*
 * Finds, by keyword, the function that reads the prelude of a grouping rule. Each such function
 * returns one alternative of `GroupRule::Prelude`, or nothing if it refuses the text. None of them
 * rewinds as a whole or consumes the `{` itself, so both are up to the caller.
 */
#include "css/group_prelude_parser.hpp"

#include <utility>

#include "css/input.hpp"
#include "css/selector/selector_parser.hpp"
#include "css/source_text.hpp"

namespace zuph::css {
namespace {

using Prelude = std::optional<GroupRule::Prelude>;

Prelude parse_media(Input& input) { return MediaQueryList::parse(input); }

Prelude parse_supports(Input& input) {
  const auto condition = Condition::parse(input);
  return condition ? Prelude(SupportsPrelude{*condition}) : std::nullopt;
}

Prelude parse_layer(Input& input) {
  LayerPrelude layer;
  if (const auto first = input.value_of(TokenKind::Ident)) layer.segments.push_back(*first);
  // Raw reads keep white space significant: `a.b` gives two segments, while `a .b` stops after `a`
  // and leaves the rest unread. A dot without a name after it refuses the prelude. No name at all
  // is accepted and gives no segments.
  while (!layer.segments.empty() && input.peek_raw().is_delim('.')) {
    input.skip();
    const Token segment = input.next_raw();
    if (!segment.is(TokenKind::Ident)) return std::nullopt;
    layer.segments.push_back(segment.value);
  }
  return layer;
}

Prelude parse_container(Input& input) {
  ContainerPrelude container;
  // `not` is an identifier too, but here it begins the condition and must not be taken for the
  // name.
  if (!input.peek().is_ident("not")) container.name = input.value_of(TokenKind::Ident).value_or("");
  // A failed condition is no refusal. The cursor goes back to where the condition began, and the
  // caller meets the unread text.
  container.condition = input.attempt<Condition>();
  return container;
}

bool parse_scope_limit(Input& input, SelectorList& limit) {
  if (!input.eat(TokenKind::OpenParen)) return false;
  auto selectors = input.block([](Input& inner) { return parse_selector_list(inner, {true, {}}); });
  if (selectors) limit = std::move(*selectors);
  return selectors.has_value();
}

Prelude parse_scope(Input& input) {
  ScopePrelude scope;
  // Both limits are optional, so a missing `(` is accepted here. After `to` a limit must follow,
  // and its absence refuses the prelude.
  if (input.peek().is(TokenKind::OpenParen) && !parse_scope_limit(input, scope.start)) {
    return std::nullopt;
  }
  if (input.eat_ident("to") && !parse_scope_limit(input, scope.end)) return std::nullopt;
  return scope;
}

Prelude parse_starting_style(Input&) { return StartingStylePrelude{}; }

Prelude parse_document(Input& input) {
  const auto source = read_source_text(input);
  return source ? Prelude(DocumentPrelude{*source}) : std::nullopt;
}

constexpr std::pair<std::string_view, GroupPreludeParser> kParsers[] = {
    {"media", parse_media},
    {"supports", parse_supports},
    {"layer", parse_layer},
    {"container", parse_container},
    {"scope", parse_scope},
    {"starting-style", parse_starting_style},
    {"-moz-document", parse_document},
};

}  // namespace

GroupPreludeParser find_group_prelude_parser(std::string_view keyword) {
  for (const auto& [name, parser] : kParsers) {
    if (parse::equals_ignoring_case(keyword, name)) return parser;
  }
  return nullptr;
}

}  // namespace zuph::css
