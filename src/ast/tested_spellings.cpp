#include "ast/tested_spellings.hpp"

#include <span>
#include <string>

#include "ast/facts/sheets.hpp"
#include "css/printer.hpp"
#include "xml/parser.hpp"

namespace zuph::ast {
namespace {

bool is_written_as(const Attr& attr, std::string_view text) {
  std::string written;
  css::Printer printer(written, true);
  attr.write_value(printer);
  return written == text;
}

/// Reads the source again in step with the tree, since a sheet may come after what it styles.
class Restorer {
 public:
  Restorer(Document& document, const Sheets& sheets)
      : parser_(document.source(), document.arena()), sheets_(sheets) {}

  void restore_children(const Node& parent) {
    for (Node& child : parent.children()) {
      if (!child.is(NodeKind::Element)) continue;
      while (parser_.next() != xml::Event::StartElement) {
      }
      restore_attributes(Element(child));
      restore_children(child);
      leave_element();
    }
  }

 private:
  void restore_attributes(Element element) {
    const auto& sources = parser_.attributes();
    // The namespace declarations come first.
    const auto attributes = std::span(element.attributes()).last(sources.size());
    for (std::size_t i = 0; i < attributes.size(); ++i) {
      Attr& attr = attributes[i];
      // Matching and the cascade need these two typed.
      if (attr.id() == AttrId::Class || attr.id() == AttrId::Style) continue;
      if (sheets_.mentions_attribute(sources[i].name.local) &&
          !is_written_as(attr, sources[i].value)) {
        attr.value = collections::Unparsed{sources[i].value};
      }
    }
  }

  /// Also passes over the elements within a `<style>`, which the tree does not have.
  void leave_element() {
    for (int depth = 1; depth > 0;) {
      const xml::Event event = parser_.next();
      if (event == xml::Event::StartElement) ++depth;
      if (event == xml::Event::EndElement) --depth;
    }
  }

  xml::Parser parser_;
  const Sheets& sheets_;
};

}  // namespace

void keep_tested_spellings(Document& document) {
  const Sheets sheets(document.root());
  // CSS out of sight may mention every attribute, and would leave none typed.
  if (!sheets.is_opaque()) Restorer(document, sheets).restore_children(document.root());
}

}  // namespace zuph::ast
