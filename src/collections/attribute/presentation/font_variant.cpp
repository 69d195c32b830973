/*
 * Turns a list of keywords into a set of bits and back, with one table serving both directions. A
 * keyword's position in the table is its bit number, so parsing sets bits by position and writing
 * walks them from the lowest up. During parsing a second mask holds the groups that may supply
 * nothing more, which refuses repeats and keywords out of order.
 */
#include "collections/attribute/presentation/font_variant.hpp"

#include <algorithm>
#include <bit>
#include <string_view>

namespace zuph::collections {
namespace {

// The order matters: a group's number becomes its bit, and `closed_by` takes lower numbers for
// earlier groups.
enum class Group : std::uint8_t { Alone, Ligatures, Caps, Numeric, EastAsian, Position, Emoji };

struct Entry {
  std::string_view name;
  Group group;
};

// An entry's position is its bit in `keywords` and its place in the written text. The table must
// not outgrow the 64 bits, and moving an entry changes both.
constexpr Entry kKeywords[] = {
    {"normal", Group::Alone},
    {"none", Group::Alone},
    {"common-ligatures", Group::Ligatures},
    {"no-common-ligatures", Group::Ligatures},
    {"discretionary-ligatures", Group::Ligatures},
    {"no-discretionary-ligatures", Group::Ligatures},
    {"historical-ligatures", Group::Ligatures},
    {"no-historical-ligatures", Group::Ligatures},
    {"contextual", Group::Ligatures},
    {"no-contextual", Group::Ligatures},
    {"small-caps", Group::Caps},
    {"all-small-caps", Group::Caps},
    {"petite-caps", Group::Caps},
    {"all-petite-caps", Group::Caps},
    {"unicase", Group::Caps},
    {"titling-caps", Group::Caps},
    {"lining-nums", Group::Numeric},
    {"oldstyle-nums", Group::Numeric},
    {"proportional-nums", Group::Numeric},
    {"tabular-nums", Group::Numeric},
    {"diagonal-fractions", Group::Numeric},
    {"stacked-fractions", Group::Numeric},
    {"ordinal", Group::Numeric},
    {"slashed-zero", Group::Numeric},
    {"jis78", Group::EastAsian},
    {"jis83", Group::EastAsian},
    {"jis90", Group::EastAsian},
    {"jis04", Group::EastAsian},
    {"simplified", Group::EastAsian},
    {"traditional", Group::EastAsian},
    {"full-width", Group::EastAsian},
    {"proportional-width", Group::EastAsian},
    {"ruby", Group::EastAsian},
    {"sub", Group::Position},
    {"super", Group::Position},
    {"text", Group::Emoji},
    {"emoji", Group::Emoji},
    {"unicode", Group::Emoji},
};

constexpr unsigned bit(Group group) { return 1U << static_cast<unsigned>(group); }

/// The groups that can supply no keyword once `group` has supplied one. Caps, position and emoji
/// may stand anywhere; the others only before every later group.
constexpr unsigned closed_by(Group group) {
  if (group == Group::Alone) return ~0U;
  constexpr unsigned kOrdered =
      bit(Group::Alone) | bit(Group::Ligatures) | bit(Group::Numeric) | bit(Group::EastAsian);
  // The subtraction gives the bits of all earlier groups. For Numeric, bit 8, it leaves 7, of
  // which the ordered groups keep 3; the result 11 closes Alone, Ligatures and Numeric, while
  // Caps, bit 4, stays open.
  return bit(group) | (kOrdered & (bit(group) - 1));
}

}  // namespace

std::optional<FontVariant> FontVariant::parse(parse::Parser& parser) {
  // Renderers ignore a blank value, so that an inherited one shows.
  if (parser.at_end()) return std::nullopt;
  FontVariant variant;
  unsigned closed = 0;
  for (; !parser.at_end(); parser.skip_whitespace()) {
    const Entry* entry = std::ranges::find(kKeywords, parser.ident().value_or(""), &Entry::name);
    if (entry == std::end(kKeywords) || (closed & bit(entry->group)) != 0) return std::nullopt;
    closed |= closed_by(entry->group);
    // The one is 64 bits wide because the table has more than 32 entries.
    variant.keywords |= std::uint64_t{1} << (entry - kKeywords);
  }
  return variant;
}

void write(const FontVariant& variant, css::Printer& printer) {
  // Each round clears the lowest bit that is set, so keywords come out in table order: `sub
  // small-caps` is written as `small-caps sub`.
  for (std::uint64_t left = variant.keywords; left != 0; left &= left - 1) {
    if (left != variant.keywords) printer.text(' ');
    printer.text(kKeywords[std::countr_zero(left)].name);
  }
}

}  // namespace zuph::collections
