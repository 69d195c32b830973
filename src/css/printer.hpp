#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zuph::css {

/// Where every value writer writes: the end of a string, in the minified or the readable form.
class Printer {
 public:
  Printer(std::string& out, bool minify) noexcept : out_(out), minify_(minify) {}

  std::string& out() const noexcept { return out_; }
  bool minify() const noexcept { return minify_; }

  void text(std::string_view text) { out_ += text; }
  void text(char c) { out_ += c; }

  /// A space that only the readable form has.
  void optional_space() {
    if (!minify_) out_ += ' ';
  }

  /// `, ` and ` / `, without the spaces when minified.
  void comma() { text(minify_ ? "," : ", "); }
  void slash() { text(minify_ ? "/" : " / "); }

  /// The CSS number text, of six significant digits.
  void number(float value);
  /// The minimal number text, which reads back as the same value.
  void exact_number(float value);
  void integer(std::int64_t value);

  /// Each writes `value` with the escapes that it needs to read back, and to be legal in XML: as
  /// an identifier, as a string in double quotes, and as the inside of an unquoted `url()`.
  void ident(std::string_view value);
  void string(std::string_view value);
  void unquoted_url(std::string_view value);

  /// A line break and indentation that only the readable form has.
  void newline();
  void indent() noexcept { ++indentation_; }
  void dedent() noexcept { --indentation_; }

 private:
  /// Escapes what may not stand inside an identifier; `ident` takes care of how one may begin.
  void name(std::string_view value);

  std::string& out_;
  bool minify_;
  std::uint32_t indentation_ = 0;
};

/// The text of anything that has a `write` function.
template <class T>
std::string to_string(const T& value, bool minify) {
  std::string out;
  Printer printer(out, minify);
  write(value, printer);
  return out;
}

}  // namespace zuph::css
