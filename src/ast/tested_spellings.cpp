#include "ast/tested_spellings.hpp"

#include <memory>
#include <string>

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
  return sheets.mentions_attribute(typed) && is_held_as_written(typed, text);
}

}  // namespace

// A typed value is held even where it would be written the same, so that no job drops it as
// saying nothing: `:not([style])` tells an empty `style` from none, and `:is([transform])` an
// identity transform. `class` and `style` too: `[class="a  b"]` matches only as written.
// Matching reads the words of a class held as written, and the cascade takes such a style for
// doubt.
bool is_held_as_written(const Attr& typed, std::string_view text) {
  return !typed.get<collections::Text>() || !is_written_as(typed, text);
}

void read_held_values_again(Node& root, parse::Arena& arena) {
  std::unique_ptr<const Sheets> sheets;
  for (const Element element : root.descendants()) {
    for (const Attr& held : element.attributes()) {
      if (!held.is_unparsed() || held.name.is_unknown() || NamespaceDeclaration::from(held)) {
        continue;
      }
      const std::string_view text = *held.text();
      Attr read = Attr::parse(held.name, text, arena);
      if (read.is_unparsed()) continue;
      if (!sheets) sheets = std::make_unique<const Sheets>(root);
      if (is_tested_as_written(*sheets, read, text)) continue;
      element.find(held.name)->value = std::move(read.value);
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
      if (is_held_as_written(attr, text)) attr.value = collections::Unparsed{arena.keep(text)};
    }
  }
}

}  // namespace zuph::ast
