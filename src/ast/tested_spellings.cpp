#include "ast/tested_spellings.hpp"

#include <memory>
#include <string>

#include "ast/facts/sheets.hpp"
#include "ast/namespace_declaration.hpp"
#include "css/printer.hpp"
#include "css/style_sheet.hpp"

namespace zuph::ast {
namespace {

bool is_written_as(const Attr& attr, std::string_view text) {
  std::string written;
  css::Printer printer(written, true);
  attr.write_value(printer);
  return written == text;
}

/// Whether the import of the tree's text would keep the spellings that its sheets test.
bool keeps_spellings(const Node& root, const Sheets& sheets) {
  if (sheets.is_opaque()) return false;
  std::string text;
  for (const Node* node = &root; node; node = node->next_within(root)) {
    const css::StyleSheet* sheet = node->style_sheet();
    if (!sheet) continue;
    text.clear();
    css::Printer printer(text, /*minify=*/true);
    write(*sheet, printer);
    if (may_test_attributes(text)) return true;
  }
  return false;
}

void hold_tested(const Sheets& sheets, std::span<const WrittenValue> values) {
  for (const auto& [attr, text] : values) {
    if (!sheets.mentions_attribute(attr->name.local_name())) continue;
    // A typed value is held even where it would be written the same, so that no job drops it as
    // saying nothing: `:not([style])` tells an empty `style` from none, and `:is([transform])` an
    // identity transform. `class` and `style` too: `[class="a  b"]` matches only as written.
    // Matching reads the words of a class held as written, and the cascade takes such a style for
    // doubt.
    if (!attr->get<collections::Text>() || !is_written_as(*attr, text)) {
      attr->value = collections::Unparsed{text};
    }
  }
}

}  // namespace

void read_held_values_again(Node& root, parse::Arena& arena) {
  std::unique_ptr<const Sheets> sheets;
  bool keeps = false;
  for (const Element element : root.descendants()) {
    for (const Attr& held : element.attributes()) {
      if (!held.is_unparsed() || held.name.is_unknown() || NamespaceDeclaration::from(held)) {
        continue;
      }
      const std::string_view text = *held.text();
      Attr read = Attr::parse(held.name, text, arena);
      if (read.is_unparsed()) continue;
      if (!sheets) {
        sheets = std::make_unique<const Sheets>(root);
        keeps = keeps_spellings(root, *sheets);
      }
      if (keeps && sheets->mentions_attribute(held.name.local_name()) &&
          !is_written_as(read, text)) {
        continue;
      }
      element.find(held.name)->value = std::move(read.value);
    }
  }
}

void keep_tested_spellings(const Node& root, std::span<const WrittenValue> values) {
  const Sheets sheets(root);
  // CSS out of sight may mention every attribute, and would leave none typed.
  if (!sheets.is_opaque()) hold_tested(sheets, values);
}

void keep_tested_spellings_of_edit(const Node& root, std::span<const WrittenValue> values) {
  if (values.empty()) return;
  const Sheets sheets(root);
  if (keeps_spellings(root, sheets)) hold_tested(sheets, values);
}

}  // namespace zuph::ast
