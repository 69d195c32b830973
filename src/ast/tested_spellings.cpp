#include "ast/tested_spellings.hpp"

#include <string>

#include "ast/facts/sheets.hpp"
#include "css/printer.hpp"

namespace zuph::ast {
namespace {

bool is_written_as(const Attr& attr, std::string_view text) {
  std::string written;
  css::Printer printer(written, true);
  attr.write_value(printer);
  return written == text;
}

}  // namespace

void keep_tested_spellings(const Node& root, std::span<const WrittenValue> values) {
  const Sheets sheets(root);
  // CSS out of sight may mention every attribute, and would leave none typed.
  if (sheets.is_opaque()) return;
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

}  // namespace zuph::ast
