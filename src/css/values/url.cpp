/*
 * Reads a `url()` strictly or in any spelling, and writes it quoted, in its shorter form, or in
 * the form of an earlier text. An unquoted URL is a single token while a quoted one is a function
 * around a string, so each has its own reader.
 */
#include "css/values/url.hpp"

#include "css/input.hpp"
#include "css/printer.hpp"

namespace zuph::css {
namespace {

std::optional<std::string_view> parse_quoted(Input& input) {
  if (!input.eat_function("url")) return std::nullopt;
  return input.block([](Input& inner) { return inner.value_of(TokenKind::String); });
}

void write_shorter_form(std::string_view text, Printer& printer) {
  std::string& out = printer.out();
  const std::size_t start = out.size();
  printer.unquoted_url(text);
  const std::size_t unquoted_size = out.size() - start;
  // The quoted form needs at least the text and two quotes, so an unquoted form no longer than
  // that cannot be beaten.
  if (unquoted_size <= text.size() + 2) return;

  printer.string(text);
  const std::size_t quoted_size = out.size() - start - unquoted_size;
  // Both forms now stand one after the other in `out`, and the longer is cut away. On a tie the
  // unquoted one stays.
  if (quoted_size < unquoted_size) {
    out.erase(start, unquoted_size);
  } else {
    out.resize(start + unquoted_size);
  }
}

}  // namespace

std::optional<Url> Url::parse(Input& input) {
  const Token& token = input.peek();
  if (token.escaped || !token.text.starts_with("url(")) return std::nullopt;
  const auto content = input.value_of(TokenKind::Url);
  return content ? std::optional(Url{*content}) : std::nullopt;
}

std::optional<Url> Url::parse_any_spelling(Input& input) {
  if (auto url = input.attempt(Url::parse)) return url;
  auto content = input.value_of(TokenKind::Url);
  if (!content) content = input.attempt(parse_quoted);
  return content ? std::optional(Url{*content}) : std::nullopt;
}

void write(const Url& url, Printer& printer) {
  printer.text("url(");
  if (printer.minify()) {
    write_shorter_form(url.text, printer);
  } else {
    printer.string(url.text);
  }
  printer.text(')');
}

void write_as_spelt(const Url& url, std::string_view written, Printer& printer) {
  const std::size_t open = written.find('(') + 1;
  printer.text(written.substr(0, open));
  // Space after the bracket is skipped to find a quote: `URL( "a" )` keeps its `URL(` and is
  // written quoted, without the spaces.
  const std::size_t content = written.find_first_not_of(" \t\n\r\f", open);
  if (content != std::string_view::npos && (written[content] == '"' || written[content] == '\'')) {
    printer.string(url.text);
  } else {
    printer.unquoted_url(url.text);
  }
  printer.text(')');
}

}  // namespace zuph::css
