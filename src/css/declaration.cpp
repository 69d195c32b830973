/*
 * Turns the text of declarations into values, writes them back, and drops those that a later one
 * overrides. `DeclarationBlock::parse` repeats `parse_declaration`, which rewinds on failure and
 * leaves the reading to `parse_into`. There the property's own grammar goes first, and a
 * `TokenList` takes whatever it refuses. `!important` stands after the value, so the list is
 * chosen once the declaration is complete. `minify` handles the two lists apart, as order decides
 * only between declarations of equal importance.
 */
#include "css/declaration.hpp"

#include <algorithm>
#include <bitset>
#include <string>

#include "css/renderer_support.hpp"

namespace zuph::css {
namespace {

constexpr std::string_view kColorShorthands[] = {"background", "border", "fill",
                                                 "outline",    "stroke", "text-decoration"};

bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }

/// A declaration with the name that was written, and no value yet.
Declaration named(std::string_view name, parse::Arena& arena) {
  // The name is first looked up as written. A known name, a custom property (`--Main` and `--main`
  // differ) and a name without capitals all go on borrowing the text. What is left is lowered and
  // looked up again, and the arena keeps the copy because `lower` ends with this function.
  const PropertyId id = find_property(name);
  if (id != PropertyId::Other || name.starts_with("--") || std::ranges::none_of(name, is_upper)) {
    return {id, name, {}};
  }
  std::string lower(name);
  for (char& c : lower) c = parse::to_lower(c);
  return {find_property(lower), arena.keep(lower), {}};
}

TokenList::Role role_of(const Declaration& declaration) {
  if (declaration.is_custom()) return TokenList::Role::Custom;
  const std::string_view name = declaration.name;
  // The suffixes also catch longer names, such as `border-top-color` and `-webkit-box-shadow`.
  // Shorthands must match whole, so `border-width` is plain. Exact comparison is enough, since
  // `named` has already lowered the name.
  const bool takes_color = name.ends_with("color") || name.ends_with("-shadow") ||
                           std::ranges::find(kColorShorthands, name) != std::end(kColorShorthands);
  return takes_color ? TokenList::Role::Color : TokenList::Role::Plain;
}

bool is_lossy_decoration(const PropertyValue& value) {
  const auto* decoration = std::get_if<parse::Box<TextDecoration>>(&value);
  return decoration != nullptr && !is_written_whole(**decoration);
}

/// The value, if all of it is of the property's kind and means the same once written again.
std::optional<PropertyValue> parse_typed(PropertyId id, Input& input) {
  // Some grammars take a blank text, but `text-decoration:` must not become `none`.
  if (id == PropertyId::Other || at_value_end(input)) return std::nullopt;

  const bool allowed_bare_lengths = input.allows_bare_lengths();
  // The setting belongs to the shared input and `attempt` restores only the position, so it is put
  // back below whether or not the grammar accepts the value.
  input.allow_bare_lengths(id == PropertyId::StrokeWidth || id == PropertyId::StrokeDashoffset ||
                           id == PropertyId::StrokeDasharray);
  auto value = parse_property_value(id, input);
  input.allow_bare_lengths(allowed_bare_lengths);
  // A grammar may stop early and leave words behind it unread. Giving up the typed value then
  // makes `parse_into` read the text again as tokens, so nothing that was written is lost.
  if (value &&
      (!at_value_end(input) || is_out_of_range(id, *value) || is_lossy_decoration(*value))) {
    value.reset();
  }
  return value;
}

bool parse_into(DeclarationBlock& block, Input& input) {
  const auto name = input.value_of(TokenKind::Ident);
  if (!name || !input.eat(TokenKind::Colon)) return false;

  Declaration declaration = named(*name, input.arena());
  // A refusal rewinds to just after the colon, so the token list sees the whole value. The id
  // stays even then: only `tokens()` tells whether the value is typed.
  if (auto typed =
          input.attempt([&](Input& inner) { return parse_typed(declaration.id, inner); })) {
    declaration.value = std::move(*typed);
  } else if (const auto tokens = TokenList::parse(input, role_of(declaration))) {
    declaration.value = *tokens;
  } else {
    return false;
  }
  (eat_important(input) ? block.important : block.normal).push_back(std::move(declaration));
  return true;
}

/// Room for the declarations of nearly any text of that size. Capped, as it may be one data URL.
std::size_t estimate_count(std::size_t text_size) {
  // 140 bytes give 140 / 14 + 1 = 11 places, and the cap is reached at 882 bytes. It is only a
  // reservation, so a longer list still grows.
  constexpr std::size_t kShortDeclaration = 14;
  constexpr std::size_t kMost = 64;
  return std::min(text_size / kShortDeclaration + 1, kMost);
}

// A cheap test that spares most work when no property repeats. It counts token values too, so true
// means only that there may be something to drop. `Other` covers many different names and has no
// bit of its own.
bool repeats_a_typed_property(const std::vector<Declaration>& list) {
  std::bitset<kTypedPropertyCount> seen;
  for (const Declaration& declaration : list) {
    if (declaration.id == PropertyId::Other) continue;
    const auto index = static_cast<std::size_t>(declaration.id);
    if (seen[index]) return true;
    seen[index] = true;
  }
  return false;
}

void drop_overridden(std::vector<Declaration>& list) {
  if (!repeats_a_typed_property(list)) return;

  // Going backwards, the survivors gather at the end of the list.
  std::bitset<kTypedPropertyCount> settled;
  // These point at survivors inside the list. They stay valid because a filled place is not
  // written or moved from again: `kept` and `it` only go on towards the front.
  std::array<const PropertyValue*, kTypedPropertyCount> later{};
  auto kept = list.rbegin();
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    const bool is_typed = it->tokens() == nullptr;
    const auto index = static_cast<std::size_t>(it->id);
    // Take typed values A, B, B of one property. The last B stays and the middle one equals it, so
    // it goes. A goes too if B is understood everywhere, else it stays as the fallback. Token
    // values are always kept and settle nothing.
    if (is_typed && (settled[index] || (later[index] != nullptr && *later[index] == it->value))) {
      continue;
    }
    // Until something is dropped both iterators name the same element, which must not be moved
    // onto itself.
    if (kept != it) *kept = std::move(*it);
    if (is_typed) {
      settled[index] = is_understood_everywhere(kept->value);
      later[index] = &kept->value;
    }
    ++kept;
  }
  // `base()` is the first survivor in forward order. With one of three dropped, the survivors are
  // at 1 and 2 and only place 0 is erased; with none dropped the range is empty.
  list.erase(list.begin(), kept.base());
}

}  // namespace

std::optional<DeclarationBlock> DeclarationBlock::parse(Input& input) {
  DeclarationBlock block;
  block.normal.reserve(estimate_count(input.text().size() - input.position()));
  while (!input.at_end()) {
    if (!input.eat(TokenKind::Semicolon) && !block.parse_declaration(input)) return std::nullopt;
  }
  return block;
}

// `parse_into` adds to a list only as its last step, so a rewound attempt leaves the block
// unchanged.
bool DeclarationBlock::parse_declaration(Input& input) {
  return input.attempt([this](Input& inner) { return parse_into(*this, inner); });
}

void write(const Declaration& declaration, Printer& printer) {
  // An unknown name was stored with its escapes resolved and may need them again. A typed name
  // matched the table, which has nothing to escape.
  if (declaration.id == PropertyId::Other) {
    printer.ident(declaration.name);
  } else {
    printer.text(declaration.name);
  }
  printer.text(':');
  printer.optional_space();
  write(declaration.value, printer);
}

void write(const DeclarationBlock& block, Printer& printer) {
  bool is_first = true;
  for (const auto* list : {&block.normal, &block.important}) {
    for (const Declaration& declaration : *list) {
      if (!std::exchange(is_first, false)) printer.text(printer.minify() ? ";" : "; ");
      write(declaration, printer);
      if (list == &block.important) printer.text(printer.minify() ? "!important" : " !important");
    }
  }
}

void minify(DeclarationBlock& block) {
  drop_overridden(block.normal);
  drop_overridden(block.important);
}

}  // namespace zuph::css
