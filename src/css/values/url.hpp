#pragma once

#include <optional>
#include <string_view>

#include "parse/function_ref.hpp"

namespace zuph::css {

class Input;
class Printer;

/// A `url(...)`, quoted or not.
struct Url {
  /// Without quotes, its escapes resolved.
  std::string_view text;

  /// Reads only `url(` in lower case with an unquoted URL and no escape: resvg draws `URL(#a)`,
  /// `url("#a")` and `url(#a\(1\))` as none, and `url(#\61)` as a missing target, wherever they
  /// are written, so a value that names a paint server, a filter, a clip, a mask or a marker so
  /// is held as written.
  static std::optional<Url> parse(Input& input);
  /// Reads any spelling: where no renderer draws what the URL names (a cursor, an import), and in
  /// text that is kept as written but for its URLs.
  static std::optional<Url> parse_any_spelling(Input& input);

  /// Whether it points into the same document.
  [[nodiscard]] bool is_local() const { return text.starts_with('#'); }

  bool operator==(const Url&) const = default;
};

/// Writes the quoted form, as CSS serialises a URL; when minifying, the unquoted form, which every
/// renderer reads, unless only the quoted one is shorter.
void write(const Url& url, Printer& printer);
/// Writes `url` spelt as `written` was: the same name, quoted if that was.
void write_as_spelt(const Url& url, std::string_view written, Printer& printer);

/// What `visit_urls` calls with each URL of a value, in order. Text that it stores must live as
/// long as the document.
using UrlVisitor = parse::FunctionRef<void(Url&)>;

}  // namespace zuph::css
