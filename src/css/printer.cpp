/*
 * Appends numbers, identifiers, strings and URLs to the output string. The text writers share
 * `append_escaped` and differ in which ASCII characters they let through plain. `ident` first
 * settles the beginning of the name, where the rules are stricter, and leaves the rest to `name`.
 */
#include "css/printer.hpp"

#include <charconv>

#include "css/tokenizer.hpp"
#include "parse/characters.hpp"
#include "parse/number_text.hpp"

namespace zuph::css {
namespace {

void append_hex_escape(std::string& out, char32_t c) {
  char digits[8];
  out += '\\';
  out.append(digits, std::to_chars(digits, std::end(digits), static_cast<unsigned>(c), 16).ptr);
  // The space ends the escape. Without it, a hex digit that follows would be read as part of the
  // number.
  out += ' ';
}

/// Appends `value`, escaping the printable ASCII characters that `is_plain` refuses and every
/// character that has no place in CSS or XML text.
template <class IsPlain>
void append_escaped(std::string& out, std::string_view value, IsPlain is_plain) {
  while (true) {
    std::size_t run = 0;
    // Bytes of 0x80 and above fail this test whether `char` is signed or not, so they end the run
    // and are decoded below.
    while (run < value.size() && value[run] >= ' ' && value[run] < '\x7f' && is_plain(value[run])) {
      ++run;
    }
    out += value.substr(0, run);
    value.remove_prefix(run);
    if (value.empty()) return;

    const auto [c, size] = parse::decode(value);
    if (c == 0 || c == parse::kInvalidCharacter) {
      out += "\uFFFD";
    } else if (c < ' ' || c == 0x7f || !parse::is_xml_char(c)) {
      append_hex_escape(out, c);
    } else {
      // Only ASCII that `is_plain` refused gets a backslash; other legal characters are copied
      // byte for byte.
      if (c < 0x80) out += '\\';
      out += value.substr(0, size);
    }
    value.remove_prefix(size);
  }
}

}  // namespace

void Printer::number(float value) { parse::append_css_number(out_, value); }
void Printer::exact_number(float value) { parse::append_number(out_, value); }
void Printer::integer(std::int64_t value) { parse::append_integer(out_, value); }

void Printer::ident(std::string_view value) {
  // A lone hyphen is a delimiter and no identifier unless it is escaped.
  if (value == "-") return text("\\-");
  // Before a child combinator, a plain `--` would make the token `-->`.
  if (value == "--") return text("\\--");
  if (value.starts_with('-')) {
    text('-');
    value.remove_prefix(1);
  }
  // A digit may not begin an identifier, nor follow its first hyphen. So `1a` becomes `\31 a` and
  // `-1a` becomes `-\31 a`.
  if (!value.empty() && parse::is_digit(value.front())) {
    append_hex_escape(out_, static_cast<char32_t>(value.front()));
    value.remove_prefix(1);
  }
  name(value);
}

void Printer::name(std::string_view value) {
  append_escaped(out_, value, [](char c) { return is_ident_char(c); });
}

void Printer::string(std::string_view value) {
  text('"');
  append_escaped(out_, value, [](char c) { return c != '"' && c != '\\'; });
  text('"');
}

void Printer::unquoted_url(std::string_view value) {
  append_escaped(out_, value, [](char c) {
    return c != ' ' && c != '"' && c != '\'' && c != '(' && c != ')' && c != '\\';
  });
}

void Printer::newline() {
  if (minify_) return;
  out_ += '\n';
  // Two spaces for each level, so at level 3 the line begins with 6.
  out_.append(std::size_t{2} * indentation_, ' ');
}

}  // namespace zuph::css
