/*
 * Reads media queries and writes them in a short form. A query is tried as a bare condition first,
 * then as a qualifier, a type and a condition after `and`. The list reads queries for as long as
 * commas follow, and one bad query refuses it all.
 */
#include "css/media_query.hpp"

#include "css/input.hpp"
#include "css/printer.hpp"

namespace zuph::css {
namespace {

std::optional<std::string_view> parse_media_type(Input& input) {
  // Returning the table's word rather than the token's turns `SCREEN` into `screen`, so the writer
  // can compare with `all` directly.
  for (const std::string_view known : {"all", "print", "screen"}) {
    if (input.eat_ident(known)) return known;
  }
  for (const std::string_view reserved : {"only", "not", "and", "or", "layer"}) {
    if (input.peek().is_ident(reserved)) return std::nullopt;
  }
  return input.value_of(TokenKind::Ident);
}

}  // namespace

std::optional<MediaQuery> MediaQuery::parse(Input& input) {
  MediaQuery query;
  // This has to come first, as `not` has two meanings. `not (hover)` is a condition; with `not
  // print` the attempt rewinds, and `not` is read below as the qualifier.
  query.condition = input.attempt<Condition>();
  if (query.condition) return query;

  if (input.eat_ident("only")) {
    query.qualifier = Qualifier::Only;
  } else if (input.eat_ident("not")) {
    query.qualifier = Qualifier::Not;
  }
  const auto type = parse_media_type(input);
  if (!type) return std::nullopt;
  query.type = *type;
  if (input.eat_ident("and")) {
    query.condition = Condition::parse_without_or(input);
    if (!query.condition) return std::nullopt;
  }
  return query;
}

std::optional<MediaQueryList> MediaQueryList::parse(Input& input) {
  MediaQueryList list;
  if (input.at_end() || input.peek().is(TokenKind::OpenBrace)) return list;
  do {
    const auto query = MediaQuery::parse(input);
    if (!query) return std::nullopt;
    list.queries.push_back(*query);
  } while (input.eat(TokenKind::Comma));
  return list;
}

void write(const MediaQuery& query, Printer& printer) {
  using enum MediaQuery::Qualifier;
  if (query.qualifier != None) printer.text(query.qualifier == Only ? "only " : "not ");
  // `all and (hover)` shrinks to `(hover)`. The type must stay after a qualifier, as in `not all
  // and (hover)`, and where no condition would be left to write.
  if (query.qualifier != None || query.type != "all" || !query.condition) {
    printer.ident(query.type);
    if (query.condition) printer.text(" and ");
  }
  if (query.condition) write(*query.condition, printer);
}

void write(const MediaQueryList& list, Printer& printer) {
  for (const MediaQuery& query : list.queries) {
    if (&query != list.queries.data()) printer.comma();
    write(query, printer);
  }
}

}  // namespace zuph::css
