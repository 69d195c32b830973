#include "css/condition.hpp"

#include <cstddef>

#include "css/input.hpp"
#include "css/printer.hpp"
#include "css/tokenizer.hpp"

namespace zuph::css {
namespace {

/// Parentheses or a function. What is inside is never an error: a renderer takes a test that it
/// does not know as unknown.
bool skip_term(Input& input) {
  return input.peek().closer() == TokenKind::CloseParen && input.skip_component();
}

bool skip_terms(Input& input, bool allow_or) {
  if (input.eat_ident("not")) return skip_term(input);
  if (!skip_term(input)) return false;
  const std::string_view joiner = allow_or && input.peek().is_ident("or") ? "or" : "and";
  while (input.eat_ident(joiner)) {
    if (!skip_term(input)) return false;
  }
  return true;
}

std::optional<Condition> parse_condition(Input& input, bool allow_or) {
  input.skip_whitespace();
  const std::size_t start = input.position();
  if (!skip_terms(input, allow_or)) return std::nullopt;
  return Condition{input.text_since(start)};
}

bool needs_space(const Token& before, const Token& after, bool minify) {
  if (before.closer() == TokenKind::CloseParen || after.is(TokenKind::CloseParen)) return false;
  return !minify || !(before.is(TokenKind::Colon) || before.is(TokenKind::Comma));
}

}  // namespace

std::optional<Condition> Condition::parse(Input& input) { return parse_condition(input, true); }

std::optional<Condition> Condition::parse_without_or(Input& input) {
  return parse_condition(input, false);
}

void write(const Condition& condition, Printer& printer) {
  Token previous;
  bool after_space = false;
  // Inside a function white space may count: `style(--a: b  c)` compares it.
  int function_depth = 0;
  for (std::size_t position = 0; position < condition.text.size();) {
    const Token token = read_token(condition.text, position);
    position += token.text.size();
    // Without its line break, a lone backslash would escape what follows.
    if (function_depth == 0 && token.is(TokenKind::Whitespace) && !previous.is_delim('\\')) {
      after_space = true;
      continue;
    }
    if (after_space && needs_space(previous, token, printer.minify())) printer.text(' ');
    printer.text(token.text);
    if (token.is(TokenKind::Function) || (function_depth > 0 && token.is(TokenKind::OpenParen))) {
      ++function_depth;
    } else if (function_depth > 0 && token.is(TokenKind::CloseParen)) {
      --function_depth;
    }
    previous = token;
    after_space = false;
  }
}

}  // namespace zuph::css
