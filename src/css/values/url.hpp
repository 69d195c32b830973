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

  static std::optional<Url> parse(Input& input);

  /// Whether it points into the same document.
  [[nodiscard]] bool is_local() const { return text.starts_with('#'); }

  bool operator==(const Url&) const = default;
};

/// Writes the quoted form or, when minifying, the shorter one.
void write(const Url& url, Printer& printer);

/// What `visit_urls` calls with each URL of a value, in order. Text that it stores must live as
/// long as the document.
using UrlVisitor = parse::FunctionRef<void(Url&)>;

}  // namespace zuph::css
