#include "ast/tested_spellings.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "ast/facts/sheets.hpp"
#include "ast/namespace_declaration.hpp"
#include "css/printer.hpp"

namespace zuph::ast {
namespace {

bool is_written_as(const Attr& attr, std::string_view text) {
  std::string written;
  css::Printer printer(written, true);
  attr.write_value(printer);
  return written == text;
}

/// Whether a selector may test the attribute, which `text` then holds as it was written.
bool is_tested_as_written(const Sheets& sheets, const Attr& typed, std::string_view text) {
  return sheets.mentions_attribute(typed) && should_hold_as_written(typed, text);
}

/// The value that importing the text of `held` gives where no selector tests it, if `held` is held
/// as written and its grammar reads that text.
std::optional<Attr> read_held(const Attr& held, parse::Arena& arena) {
  if (!held.is_unparsed() || held.name.is_unknown() || NamespaceDeclaration::from(held)) {
    return std::nullopt;
  }
  Attr read = Attr::parse(held.name, *held.text(), arena);
  if (read.is_unparsed()) return std::nullopt;
  return read;
}

}  // namespace

// A typed value is held even where it would be written the same, so that no job drops it as
// saying nothing: `:not([style])` tells an empty `style` from none, and `:is([transform])` an
// identity transform. `class` and `style` too: `[class="a  b"]` matches only as written.
// Matching reads the words of a class held as written, and the cascade takes such a style for
// doubt.
bool should_hold_as_written(const Attr& typed, std::string_view text) {
  return !typed.get<collections::Text>() || !is_written_as(typed, text);
}

Attr readable(const Attr& attr, parse::Arena& arena) {
  std::optional<Attr> read = read_held(attr, arena);
  if (read) return std::move(*read);
  return attr;
}

std::string readable_value(const Attr& attr) {
  if (!attr.is_unparsed()) return attr.to_value_string();
  parse::Arena scratch;
  return readable(attr, scratch).to_value_string();
}

void read_held_values_again(Node& root, parse::Arena& arena) {
  std::unique_ptr<const Sheets> sheets;
  for (const Element element : root.descendants()) {
    for (const Attr& held : element.attributes()) {
      std::optional<Attr> read = read_held(held, arena);
      if (!read) continue;
      if (!sheets) sheets = std::make_unique<const Sheets>(root);
      if (is_tested_as_written(*sheets, *read, *held.text())) continue;
      element.find(held.name)->value = std::move(read->value);
    }
  }
}

bool keep_tested_spellings(const Node& root, std::span<const WrittenValue> values) {
  if (values.empty()) return false;
  const Sheets sheets(root);
  bool holds = false;
  for (const auto& [attr, text] : values) {
    if (is_tested_as_written(sheets, *attr, text)) {
      attr->value = collections::Unparsed{text};
      holds = true;
    }
  }
  return holds;
}

void hold_tested_values(Node& root, parse::Arena& arena) {
  const Sheets sheets(root);
  if (!sheets.any()) return;
  std::string text;
  for (const Element element : root.descendants()) {
    for (Attr& attr : element.attributes()) {
      // Only the values that a selector may test are written.
      if (attr.is_unparsed() || !sheets.mentions_attribute(attr)) continue;
      text.clear();
      css::Printer printer(text, /*minify=*/true);
      attr.write_value(printer);
      if (should_hold_as_written(attr, text)) attr.value = collections::Unparsed{arena.keep(text)};
    }
  }
}

}  // namespace zuph::ast
