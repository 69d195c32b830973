#include "css/token_list.hpp"

#include <algorithm>
#include <string>

#include "css/input.hpp"
#include "css/printer.hpp"
#include "css/tokenizer.hpp"
#include "parse/characters.hpp"

namespace zuph::css {
namespace {

/// What a pass over a value's tokens found.
struct Findings {
  bool has_url = false;
  bool has_escape = false;
};

/// As `Input::skip_component`, taking notes on the way.
bool scan_component(Input& input, Findings& findings) {
  const Token& token = input.peek();
  // A final backslash would escape whatever is written next.
  if (token.text.ends_with('\\')) return false;
  findings.has_url |= token.is(TokenKind::Url) || token.is_function("url");
  findings.has_escape |= token.escaped && !token.is(TokenKind::String);

  const TokenKind closer = token.closer();
  if (closer == TokenKind::End) return input.skip_component();
  input.skip();
  const auto scan_inside = [&](Input& inner) {
    while (!inner.peek().is(closer)) {
      if (!scan_component(inner, findings)) return false;
    }
    return true;
  };
  return input.block(scan_inside, closer);
}

bool at_declaration_end(Input& input) {
  const Token& token = input.peek();
  return token.is(TokenKind::Semicolon) || token.is(TokenKind::End) ||
         token.is(TokenKind::CloseBrace);
}

/// The value at the start of `text` if it is one word or number right before a `;` or the end, as
/// nearly all are. Such a value needs no tokenising.
std::string_view single_word(std::string_view text) {
  const auto* end = std::ranges::find_if_not(
      text, [](char c) { return is_ident_char(c) || c == '.' || c == '%' || c == '#'; });
  if (end != text.end() && *end != ';' && *end != '}') return {};
  return {text.begin(), end};
}

/// Writes `0.50px` as `.5px`.
void write_numeric(const Token& token, Printer& printer) {
  const std::string_view text = token.text;
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos) return printer.text(text);
  const std::size_t end = std::min(text.find_first_not_of("0123456789", point + 1), text.size());
  const std::string_view unit = text.substr(end);
  const bool has_exponent = !token.is(TokenKind::Percentage) && unit != token.value;
  if (has_exponent) return printer.text(text);

  std::string_view whole = text.substr(0, point);
  std::string_view fraction = text.substr(point, end - point);
  while (fraction.size() > 2 && fraction.ends_with('0')) fraction.remove_suffix(1);
  // A bare `1.0` keeps its point: `z-index:1.0` is invalid, and `z-index:1` is not.
  if (fraction == ".0" && !unit.empty() && !whole.empty() && parse::is_digit(whole.back())) {
    fraction = {};
  }
  if (!fraction.empty() && (whole == "0" || whole == "-0")) whole.remove_suffix(1);
  printer.text(whole);
  printer.text(fraction);
  printer.text(unit);
}

void write_minified(std::string_view text, Printer& printer) {
  // What must stand between the last token and the next, if they could run together.
  std::string_view gap;
  bool after_separator = true;
  for (std::size_t position = 0; position < text.size();) {
    const Token token = read_token(text, position);
    position += token.text.size();
    if (token.is(TokenKind::Whitespace)) {
      gap = " ";
    } else if (token.is(TokenKind::Comment)) {
      if (gap.empty()) gap = "/**/";
    } else {
      const bool is_comma = token.is(TokenKind::Comma);
      if (!after_separator && !is_comma && !token.is_closer()) printer.text(gap);
      if (token.is_numeric() && (after_separator || !gap.empty())) {
        write_numeric(token, printer);
      } else {
        printer.text(token.text);
      }
      gap = {};
      after_separator = is_comma || token.closer() != TokenKind::End;
    }
  }
}

/// Writes `text` if it is one opaque sRGB colour, whose shortest form every renderer reads.
bool write_opaque_color(std::string_view text, Printer& printer) {
  parse::Arena arena;
  const auto color = parse_css<Color>(text, arena);
  if (!color || color->rgba() == nullptr || color->rgba()->alpha != 255) return false;
  write(*color, printer);
  return true;
}

/// Text kept as written offers a URL in every spelling that a browser reads.
template <class T>
std::optional<T> read_any(Input& input) {
  return T::parse(input);
}
template <>
std::optional<Url> read_any<Url>(Input& input) {
  return Url::parse_any_spelling(input);
}

template <class T>
void write_rewritten(const T& value, std::string_view /*written*/, Printer& printer) {
  write(value, printer);
}
/// `URL('#a')`, which resvg does not read, stays so once it names another id.
void write_rewritten(const Url& url, std::string_view written, Printer& printer) {
  write_as_spelt(url, written, printer);
}

/// Offers `visitor` each `T` that begins at a token which `may_begin`, and writes what it changed
/// into `text`.
template <class T, class Predicate>
void rewrite(std::string_view& text, parse::Arena& arena, Predicate may_begin,
             parse::FunctionRef<void(T&)> visitor) {
  std::string out;
  Printer printer(out, true);
  std::size_t copied = 0;
  Input input(text, arena);
  while (!input.at_end()) {
    input.skip_whitespace();
    const std::size_t start = input.position();
    const std::optional<T> before = may_begin(input.peek()) ? read_any<T>(input) : std::nullopt;
    if (!before) {
      input.skip();
      continue;
    }
    T after = *before;
    visitor(after);
    if (after == *before) continue;

    // `1px#fff` and `rgb(0,0,0)1px` need spaces once the colour is a word.
    printer.text(text.substr(copied, start - copied));
    if (!out.empty() && is_ident_char(out.back())) printer.text(' ');
    write_rewritten(after, text.substr(start, input.position() - start), printer);
    copied = input.position();
    if (copied < text.size() && is_ident_char(text[copied])) printer.text(' ');
  }
  if (copied == 0) return;
  printer.text(text.substr(copied));
  text = arena.keep(out);
}

}  // namespace

bool at_value_end(Input& input) {
  if (!input.peek().is_delim('!')) return at_declaration_end(input);
  const std::size_t start = input.position();
  const bool is_closing = eat_important(input) && at_declaration_end(input);
  input.reset(start);
  return is_closing;
}

bool eat_important(Input& input) {
  return input.attempt(
      [](Input& inner) { return inner.eat_delim('!') && inner.eat_ident("important"); });
}

bool holds_ident(std::string_view text, std::string_view name) {
  // Only an escape can spell the name with other bytes.
  if (text.find('\\') == std::string_view::npos &&
      std::ranges::search(text, name, {}, parse::to_lower).empty()) {
    return false;
  }
  parse::Arena arena;
  Input input(text, arena);
  for (; !input.at_end(); input.skip()) {
    if (input.peek().is_ident(name)) return true;
  }
  return false;
}

std::optional<TokenList> TokenList::parse(Input& input, Role role) {
  TokenList list;
  list.role_ = role;
  list.text_ = single_word(input.text().substr(input.position()));
  if (!list.text_.empty()) {
    input.reset(input.position() + list.text_.size());
    list.is_final_ = role == Role::Custom ||
                     (role == Role::Plain && list.text_.find('.') == std::string_view::npos);
    return list;
  }

  input.skip_whitespace();
  const std::size_t start = input.position();
  Findings findings;
  while (!at_value_end(input)) {
    if (role != Role::Custom && input.peek().is(TokenKind::OpenBrace)) return std::nullopt;
    if (!scan_component(input, findings)) return std::nullopt;
  }
  list.text_ = input.text_since(start);
  list.has_url_ = findings.has_url;
  // Escapes outside strings are browser hacks (`red\9`), and white space may be part of one.
  list.is_final_ = role == Role::Custom || findings.has_escape;
  return list;
}

bool TokenList::is_keyword(std::string_view keyword) const {
  if (text_.find('\\') == std::string_view::npos)
    return parse::equals_ignoring_case(text_, keyword);
  parse::Arena arena;
  Input input(text_, arena);
  return input.eat_ident(keyword) && input.at_end();
}

void write(const TokenList& list, Printer& printer) {
  // Older browsers refuse `--a:` without the space.
  if (list.text_.empty() && list.role_ == TokenList::Role::Custom && printer.minify()) {
    return printer.text(' ');
  }
  if (list.is_final_ || !printer.minify()) return printer.text(list.text_);
  if (list.role_ == TokenList::Role::Color && write_opaque_color(list.text_, printer)) return;
  write_minified(list.text_, printer);
}

void visit_urls(TokenList& list, parse::Arena& arena, UrlVisitor visitor) {
  if (!list.has_url_) return;
  rewrite<Url>(list.text_, arena, [](const Token&) { return true; }, visitor);
}

void visit_colors(TokenList& list, parse::Arena& arena, ColorVisitor visitor) {
  // In `animation-name:red` the word is no colour.
  const auto may_begin = [&](const Token& token) {
    return list.role_ == TokenList::Role::Color || !token.is(TokenKind::Ident);
  };
  rewrite<Color>(list.text_, arena, may_begin, visitor);
}

}  // namespace zuph::css
