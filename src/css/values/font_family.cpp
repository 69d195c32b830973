#include "css/values/font_family.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "css/values/comma_list.hpp"
#include "parse/characters.hpp"
#include "parse/name_table.hpp"

namespace zuph::css {
namespace {

// clang-format off
constexpr parse::NameTable kKeywords(std::to_array<std::string_view>({
    "serif", "sans-serif", "cursive", "fantasy", "monospace", "system-ui", "emoji", "math",
    "fangsong", "ui-serif", "ui-sans-serif", "ui-monospace", "ui-rounded",
    "initial", "inherit", "unset", "default", "revert", "revert-layer"}));
// clang-format on
constexpr std::size_t kFirstReserved = *kKeywords.find("initial");

/// Joins the identifiers that follow to the one just read. The name is borrowed if the text
/// spells it exactly so, which it nearly always does.
std::string_view join_words(const Token& first, Input& input) {
  std::string_view borrowed = first.value;
  std::string joined;
  while (input.peek().is(TokenKind::Ident)) {
    const Token word = input.next();
    const char* end = borrowed.data() + borrowed.size();
    if (joined.empty() && !first.escaped && !word.escaped && word.text.data() == end + 1 &&
        *end == ' ') {
      borrowed = {borrowed.data(), borrowed.size() + 1 + word.value.size()};
      continue;
    }
    if (joined.empty()) joined = borrowed;
    joined += ' ';
    joined += word.value;
  }
  return joined.empty() ? borrowed : input.arena().keep(joined);
}

/// Whether the name begins with the word `inherit`, which an attribute takes for the keyword even
/// where an escape follows it (`inherit\)`).
bool begins_with_inherit(std::string_view name) {
  constexpr std::string_view kInherit = "inherit";
  return name.starts_with(kInherit) &&
         (name.size() == kInherit.size() ||
          !parse::is_name_char(parse::decode(name.substr(kInherit.size())).character));
}

/// Whether the name reads back from a run of identifiers. `Emoji One` does not: a keyword ends it.
bool can_be_unquoted(std::string_view name) {
  return !name.empty() && name.front() != ' ' && name.back() != ' ' &&
         name.find("  ") == std::string_view::npos &&
         !kKeywords.find_ignoring_case(name.substr(0, name.find(' '))) &&
         !begins_with_inherit(name);
}

void write_words(std::string_view name, Printer& printer) {
  for (std::size_t space = name.find(' '); space != std::string_view::npos;
       space = name.find(' ')) {
    printer.ident(name.substr(0, space));
    printer.text(' ');
    name.remove_prefix(space + 1);
  }
  printer.ident(name);
}

}  // namespace

std::optional<Family> Family::parse(Input& input) {
  if (const auto name = input.value_of(TokenKind::String)) return Family{Kind::Name, *name};
  if (!input.peek().is(TokenKind::Ident)) return std::nullopt;
  const Token first = input.next();
  if (const auto index = kKeywords.find_ignoring_case(first.value)) {
    return Family{*index < kFirstReserved ? Kind::Generic : Kind::Reserved, kKeywords[*index]};
  }
  return Family{Kind::Name, join_words(first, input)};
}

std::optional<FontFamily> FontFamily::parse(Input& input) {
  return parse_comma_list<FontFamily, Family>(input);
}

bool FontFamily::has_reserved_word() const {
  return std::ranges::find(families, Family::Kind::Reserved, &Family::kind) != families.end();
}

void write(const Family& family, Printer& printer) {
  if (family.kind != Family::Kind::Name) return printer.text(family.text);
  if (can_be_unquoted(family.text)) {
    std::string& out = printer.out();
    const std::size_t start = out.size();
    write_words(family.text, printer);
    if (out.size() - start < family.text.size() + 2) return;
    out.resize(start);
  }
  printer.string(family.text);
}

void write(const FontFamily& list, Printer& printer) { write_comma_list(list.families, printer); }

}  // namespace zuph::css
