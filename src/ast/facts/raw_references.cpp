/*
 * Finds ids in text that is held as written, by trying several readings of what follows a `#` and
 * reporting them all. The reader may thus get one id several times, and strings that are no id.
 * The attribute overload adds ids that stand without a `#`, chosen by the attribute's name.
 */
#include "ast/facts/raw_references.hpp"

#include <string>

#include "ast/facts/references.hpp"
#include "css/tokenizer.hpp"
#include "parse/parser.hpp"

namespace zuph::ast {
namespace {

std::string_view unescaped(std::string_view text, parse::Arena& arena) {
  if (text.find('\\') == std::string_view::npos) return text;
  std::string value;
  css::append_unescaped(value, text);
  return arena.keep(value);
}

/// `fade-in.end` waits for `fade-in`.
void read_timing_ids(std::string_view text, parse::Arena& arena, IdReader reader) {
  for (parse::Parser list(text); !list.at_end(); list.take_semicolons()) {
    const std::string_view item = parse::trim(list.skip_until_semicolon());
    std::string id;
    for (std::size_t i = 0; i < item.size() && item[i] != '.'; ++i) {
      // An escaped dot belongs to the id: `a\.b.end` gives `a.b`.
      if (item[i] == '\\' && i + 1 < item.size()) ++i;
      id += item[i];
    }
    reader(arena.keep(id));
  }
}

}  // namespace

void read_raw_references(std::string_view text, parse::Arena& arena, IdReader reader) {
  for (std::size_t hash = text.find('#'); hash != std::string_view::npos;) {
    const std::size_t next = text.find('#', hash + 1);
    // The piece ends before the next `#`; at the last one the length is too large, which `substr`
    // cuts to the end.
    const std::string_view rest = text.substr(hash, next - hash);
    hash = next;

    // As a selector reads it, then as a URL does, unquoted and quoted.
    reader(unescaped(css::read_token(rest, 0).value, arena));
    // For `#a b)` the first set of stops gives `a`, the second `a b)`.
    for (const std::string_view stops : {" \t\n\r);'\"", "'\""}) {
      const std::string_view url = unescaped(rest.substr(0, rest.find_first_of(stops)), arena);
      reader(url.substr(1));
      // The piece starts with `#`, so `local_id` has a value here.
      reader(*local_id(url, arena));
    }
  }
}

void read_raw_references(const Attr& attr, parse::Arena& arena, IdReader reader) {
  const std::string_view text = *attr.text();
  read_raw_references(text, arena, reader);
  if (!attr.name.prefix().value().empty()) return;

  const std::string_view name = attr.name.local_name();
  if (name == "begin" || name == "end") {
    read_timing_ids(text, arena, reader);
  } else if (name.starts_with("aria-") || name == "for") {
    for (parse::Parser list(text); !list.at_end(); list.skip_whitespace()) {
      reader(list.skip_until_whitespace());
    }
  }
}

}  // namespace zuph::ast
