#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "parse/arena.hpp"
#include "parse/characters.hpp"

namespace zuph::xml {

/// A qualified name of Namespaces in XML 1.0.
struct Name {
  std::string_view written;  ///< `prefix:local`, or `local` alone.
  std::string_view prefix;   ///< Empty when there is none.
  std::string_view local;
};

/// Splits `text` at its colon, if all of it is one qualified name.
std::optional<Name> qualified_name(std::string_view text);

/// Whether `text` is UTF-8 made only of characters that XML 1.0 allows.
bool is_xml_text(std::string_view text);

/// The lexical half of the parser: reads names, values and text, and checks every character.
///
/// A reader that returns false has left its reason in `error()`. Texts are views of the source,
/// or of the arena when a reference or a line end had to be replaced.
class Scanner {
 public:
  Scanner(std::string_view source, parse::Arena& arena);

  const char* position() const { return at_; }
  bool at_start() const { return at_ == begin_; }
  bool at_end() const { return at_ == end_; }
  bool looking_at(std::string_view text) const { return rest().starts_with(text); }

  /// Passes over `text` if it comes next.
  bool skip(std::string_view text) {
    if (!looking_at(text)) return false;
    at_ += text.size();
    return true;
  }

  /// Passes over white space, and tells whether there was any.
  bool skip_spaces() {
    const char* start = at_;
    while (at_ != end_ && parse::is_xml_whitespace(*at_)) ++at_;
    return at_ != start;
  }

  bool expect(char expected) { return skip({&expected, 1}) || fail_expected(expected); }
  bool read_name(Name& name);

  /// Reads `="value"` and normalises the value.
  bool read_value(std::string_view& value);

  /// Reads character data and CDATA sections, as one text, up to other markup.
  bool read_text(std::string_view& text);

  /// Reads a text without references, and the `terminator` that ends it.
  bool read_until(std::string_view terminator, std::string_view& text);

  /// "row:column" of a place in the source, both counted from 1.
  std::string place(const char* at) const;
  std::string place(const Name& name) const { return place(&name.written.front()); }

  /// Each of these records an error and returns false.
  bool fail(std::string message);
  bool fail_at_end();
  bool fail_expected(char expected);
  bool fail_expected(std::string_view description);

  const std::string& error() const { return error_; }

 private:
  std::string_view rest() const { return {at_, static_cast<std::size_t>(end_ - at_)}; }

  bool append_until(std::string_view terminator);
  bool append_reference();
  bool append_character_reference(const char* start);
  void append_line_end(std::string_view replacement);
  bool skip_character();

  void begin_text();
  void append(std::string_view piece);
  void append_copy(std::string_view piece);
  void append_run();
  std::string_view end_text();

  const char* begin_;
  const char* at_;
  const char* end_;
  parse::Arena& arena_;

  // The text being read is `borrowed_` while it is one piece and `joined_` after that. The source
  // from `run_` to `at_` belongs to it and has yet to be appended.
  const char* run_ = nullptr;
  std::string_view borrowed_;
  std::string joined_;

  std::string error_;
};

}  // namespace zuph::xml
