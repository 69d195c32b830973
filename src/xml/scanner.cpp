/*
 * Reads names, values and text from UTF-8 source while checking its characters and normalising its
 * line ends. Text is gathered in runs: `run_` marks where the pending run starts, and a reference,
 * line end or CDATA boundary flushes it and starts another after itself. A text made of a single
 * piece is handed out as a view of that piece, and only one that had to be joined is stored in the
 * arena. Methods that fail record a message and return false, and the position is then of no
 * further use.
 */
#include "xml/scanner.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <utility>

#include <fmt/format.h>

#include "xml/find_byte.hpp"

namespace zuph::xml {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
    {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}};

// The colon is left out because it parts the prefix from the local name; bytes beyond ASCII are
// decoded instead.
constexpr auto kAsciiNameBytes = [] {
  std::array<bool, 256> table{};
  for (unsigned char c = 'a'; c <= 'z'; ++c) table[c] = table[c - 'a' + 'A'] = true;
  for (const char c : std::string_view("0123456789-._"))
    table[static_cast<unsigned char>(c)] = true;
  return table;
}();

/// The end of the name without colons at `start`; `start` itself when there is none.
const char* end_of_ncname(const char* start, const char* end) {
  // The range from `-` to `9` holds the digits, `-`, `.` and `/`, none of which may start a name.
  if (start == end || (*start >= '-' && *start <= '9')) return start;
  const char* at = start;
  while (true) {
    while (at != end && kAsciiNameBytes[static_cast<unsigned char>(*at)]) ++at;
    if (at == end || parse::is_ascii(*at)) return at;
    const auto [value, length] = parse::decode({at, end});
    // `at` equals `start` only for the first character, which has the stricter rule.
    const bool allowed = at == start ? parse::is_name_start(value) : parse::is_name_char(value);
    if (!allowed) return at;
    at += length;
  }
}

/// Reads the qualified name that starts at `start`, if one does.
bool split_name(const char* start, const char* end, Name& name) {
  const char* local = start;
  const char* stop = end_of_ncname(start, end);
  name.prefix = {};
  // `a:b` gives prefix `a` and local name `b`. `:a`, `a:` and `a:b:c` fail at the return: the
  // first two have an empty local name, the last has a colon left over.
  if (stop != end && *stop == ':' && stop != start) {
    name.prefix = {start, stop};
    local = stop + 1;
    stop = end_of_ncname(local, end);
  }
  name.written = {start, stop};
  name.local = {local, stop};
  return stop != local && (stop == end || *stop != ':');
}

}  // namespace

std::optional<Name> qualified_name(std::string_view text) {
  Name name;
  if (!split_name(text.data(), text.data() + text.size(), name)) return std::nullopt;
  // `a b` begins with a name but is not one: one character was used out of three.
  return name.written.size() == text.size() ? std::optional(name) : std::nullopt;
}

bool is_xml_text(std::string_view text) {
  for (const char *at = text.data(), *end = at + text.size(); at != end;) {
    const auto [value, length] = parse::decode({at, end});
    if (!parse::is_xml_char(value)) return false;
    at += length;
  }
  return true;
}

// Positions count from behind the byte order mark, so the mark affects neither columns nor the
// test for the start.
Scanner::Scanner(std::string_view source, parse::Arena& arena)
    : begin_(source.data() + (source.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0)),
      at_(begin_),
      end_(source.data() + source.size()),
      arena_(arena) {}

bool Scanner::read_name(Name& name) {
  if (at_end()) return fail_at_end();
  if (!split_name(at_, end_, name)) return fail("invalid name token at " + place(at_));
  at_ += name.written.size();
  return true;
}

bool Scanner::read_value(std::string_view& value) {
  skip_spaces();
  if (!expect('=')) return false;
  skip_spaces();
  if (at_end() || (*at_ != '"' && *at_ != '\'')) return fail_expected("a quote");
  // Signed, like the bytes that `find_byte` compares it with. The other kind of quote is ordinary
  // text inside the value.
  const auto quote = static_cast<signed char>(*at_++);
  begin_text();
  while (true) {
    at_ = find_byte(at_, end_,
                    [quote](auto c) { return (c == quote) | (c == '<') | (c == '&') | (c < ' '); });
    if (at_end()) return fail_at_end();
    if (*at_ == quote) break;
    if (*at_ == '<') return fail("unescaped '<' found at " + place(at_));
    // A literal tab or line end becomes a space, and `\r\n` a single one. `&#10;` stays a line
    // end, since references take the other path.
    if (*at_ == '\n' || *at_ == '\r' || *at_ == '\t') {
      append_line_end(" ");
    } else if (!(*at_ == '&' ? append_reference() : skip_character())) {
      return false;
    }
  }
  // Has to come before the step over the quote, or the last run would include it.
  value = end_text();
  ++at_;
  return true;
}

bool Scanner::read_text(std::string_view& text) {
  begin_text();
  while (true) {
    at_ = find_byte(at_, end_, [](auto c) {
      return (c == '<') | (c == '&') | (c == ']') | ((c < ' ') & (c != '\n') & (c != '\t'));
    });
    // The end of the source is no error here; the caller decides whether an element is still open.
    if (at_end()) break;
    if (*at_ == '<') {
      // For `a<![CDATA[<]]>b` the runs are `a`, `<` and `b`, which join to `a<b`.
      if (!looking_at("<![CDATA[")) break;
      append_run();
      skip("<![CDATA[");
      if (!append_until("]]>")) return false;
    } else if (*at_ == '\r') {
      append_line_end("\n");
    } else if (looking_at("]]>")) {
      return fail(fmt::format("']]>' at {} is not allowed inside a character data", place(at_)));
    } else if (!(*at_ == '&' ? append_reference() : skip_character())) {
      return false;
    }
  }
  text = end_text();
  return true;
}

bool Scanner::read_until(std::string_view terminator, std::string_view& text) {
  begin_text();
  if (!append_until(terminator)) return false;
  text = end_text();
  return true;
}

bool Scanner::append_until(std::string_view terminator) {
  const auto first = static_cast<signed char>(terminator.front());
  run_ = at_;
  while (true) {
    at_ = find_byte(at_, end_, [first](auto c) {
      return (c == first) | ((c < ' ') & (c != '\n') & (c != '\t'));
    });
    if (at_end()) return fail_at_end();
    // Only the first byte was searched for, so a lone `]` or `-` gets here too and is skipped as
    // an ordinary character.
    if (looking_at(terminator)) break;
    if (*at_ == '\r') {
      append_line_end("\n");
    } else if (!skip_character()) {
      return false;
    }
  }
  append_run();
  // The next run starts behind the terminator, which thus never becomes part of the text.
  run_ = at_ += terminator.size();
  return true;
}

bool Scanner::append_reference() {
  // Flushes before the step over `&`, so that the run ends just in front of it.
  append_run();
  const char* start = at_++;
  if (skip("#")) return append_character_reference(start);
  const std::string_view name(at_, end_of_ncname(at_, end_));
  at_ += name.size();
  if (name.empty() || !skip(";")) return fail("malformed entity reference at " + place(start));
  for (const auto& [entity, replacement] : kEntities) {
    if (name != entity) continue;
    append(replacement);
    run_ = at_;
    return true;
  }
  return fail(fmt::format("unknown entity reference '{}' at {}", name, place(start)));
}

bool Scanner::append_character_reference(const char* start) {
  const int base = skip("x") ? 16 : 10;
  std::uint32_t value = 0;  // Stays 0, which XML forbids, without digits or with too many.
  at_ = std::from_chars(at_, end_, value, base).ptr;
  if (!parse::is_xml_char(value) || !skip(";")) {
    return fail("malformed entity reference at " + place(start));
  }
  std::string encoded;
  parse::append_utf8(encoded, value);
  // `encoded` dies with this call, so it must be copied; `append` might keep a view of it.
  append_copy(encoded);
  run_ = at_;
  return true;
}

void Scanner::append_line_end(std::string_view replacement) {
  append_run();
  append(replacement);
  // Steps over both bytes of `\r\n`, or over the single byte that is there.
  if (!skip("\r\n")) ++at_;
  run_ = at_;
}

// Must not be called at the end. After the first character it goes on through all that are not
// ASCII, because `find_byte` would stop at each of them again.
bool Scanner::skip_character() {
  do {
    const auto [value, length] = parse::decode(rest());
    if (!parse::is_xml_char(value)) {
      // Bytes that do not decode have no code point, so the first of them is shown instead.
      const std::uint32_t shown = value == parse::kInvalidCharacter ? *at_ & 0xFF : value;
      return fail(fmt::format("a non-XML character U+{:04X} found at {}", shown, place(at_)));
    }
    at_ += length;
  } while (!at_end() && !parse::is_ascii(*at_));
  return true;
}

void Scanner::begin_text() {
  run_ = at_;
  borrowed_ = {};
  joined_.clear();
}

// The first piece is only borrowed and must outlive the text, as the source and the entity
// literals do. A second piece that is not empty starts the joined copy.
void Scanner::append(std::string_view piece) {
  if (borrowed_.empty() && joined_.empty()) {
    borrowed_ = piece;
  } else if (!piece.empty()) {
    append_copy(piece);
  }
}

void Scanner::append_copy(std::string_view piece) {
  // On the first join the borrowed piece moves in front; later it is already there.
  if (joined_.empty()) joined_ = borrowed_;
  joined_ += piece;
}

void Scanner::append_run() { append({run_, at_}); }

std::string_view Scanner::end_text() {
  append_run();
  return joined_.empty() ? borrowed_ : arena_.keep(joined_);
}

std::string Scanner::place(const char* at) const {
  const std::string_view before(begin_, at);
  // Without a line end before it `rfind` returns `npos`, and adding 1 wraps to 0, the start of the
  // first line.
  const std::string_view line = before.substr(before.rfind('\n') + 1);
  // Continuation bytes are not counted, so a position right after a leading `é`, which takes two
  // bytes, is column 2.
  const auto starts_character = [](char c) { return (c & 0xC0) != 0x80; };
  return fmt::format("{}:{}", std::count(before.begin(), before.end(), '\n') + 1,
                     std::count_if(line.begin(), line.end(), starts_character) + 1);
}

bool Scanner::fail(std::string message) {
  error_ = std::move(message);
  return false;
}

bool Scanner::fail_at_end() { return fail("unexpected end of stream"); }

bool Scanner::fail_expected(char expected) { return fail_expected(fmt::format("'{}'", expected)); }

bool Scanner::fail_expected(std::string_view description) {
  if (at_end()) return fail_at_end();
  const char* start = at_;
  // Ensures that the character can be shown, or fails with a message of its own. It may pass
  // several characters, so just the first is decoded for the message: `<a b=x` gives `expected a
  // quote not 'x' at 1:6`.
  if (!skip_character()) return false;
  const std::string_view found(start, parse::decode({start, end_}).size);
  return fail(fmt::format("expected {} not '{}' at {}", description, found, place(start)));
}

}  // namespace zuph::xml
