/*
 * Appends XML to a caller's string, one item per call. A start tag stays open after its
 * attributes: the next child or content ends it with `>`, and closing the element straight away
 * ends it with `/>`. Texts, sheets and attribute values are first appended raw, then escaped in
 * place from the offset where they began. Elements must be closed in the reverse order of their
 * opening, since each close restores the namespace scope marked at its start.
 */
#include "ast/xml_writer.hpp"

#include <utility>

#include "css/printer.hpp"
#include "css/style_sheet.hpp"
#include "xml/find_byte.hpp"

namespace zuph::ast {
namespace {

constexpr auto kIsMarkup = [](auto c) { return (c == '&') | (c == '<') | (c == '>'); };
// A reader turns a carriage return in text into a line feed (XML 1.0's end-of-line handling), so
// one that the text holds, from `&#13;`, is written as a reference to come back as itself.
constexpr auto kIsTextMarkup = [](auto c) { return kIsMarkup(c) | (c == '\r'); };

// The default stands for a carriage return, the one other character that the predicates in use
// here let through.
std::string_view reference_to(char c) {
  switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    case '\t': return "&#9;";
    case '\n': return "&#10;";
    default: return "&#13;";
  }
}

}  // namespace

XmlWriter::OpenElement XmlWriter::start_element(Element element) {
  close_start_tag();
  // Marked before `start` sees the element, so that `close_element` goes back to the scope that
  // surrounds it.
  const xml::Scope::Mark mark = namespaces_.mark();
  const std::string_view prefix = namespaces_.start(element);
  out_ += '<';
  const std::size_t name_at = out_.size();
  write_name(prefix, element.name().local_name());
  // Offsets outlive a reallocation of the string, where a pointer to the name would not. `<g`
  // written to an empty string gives 1 and 1.
  const OpenElement open{name_at, out_.size() - name_at, mark};
  namespaces_.for_each_written(
      element, [this](const Attr& attr, std::string_view as) { write_attribute(attr, as); },
      [this](const TagNamespaces::Added& added) { write_added(added); });
  in_start_tag_ = true;
  return open;
}

void XmlWriter::write_added(const TagNamespaces::Added& added) {
  out_.append(added.prefix.empty() ? " xmlns" : " xmlns:").append(added.prefix).append("=\"");
  out_.append(added.uri);
  escape_value_from(out_.size() - added.uri.size());
  out_ += '"';
}

void XmlWriter::close_element(const OpenElement& element) {
  namespaces_.restore(element.scope);
  if (std::exchange(in_start_tag_, false)) {
    out_ += "/>";
  } else {
    // Copies the name, prefix included, from the start tag already in the output, so that text
    // must stay in place until then.
    out_.append("</").append(out_, element.name_at, element.name_size).push_back('>');
  }
}

void XmlWriter::write_text(std::string_view text) {
  close_start_tag();
  out_ += text;
  escape_from(out_.size() - text.size(), kIsTextMarkup);
}

void XmlWriter::write_exact_text(std::string_view text) {
  close_start_tag();
  out_ += text;
  escape_from(out_.size() - text.size(), kIsTextMarkup);
}

void XmlWriter::write_style_sheet(const css::StyleSheet& sheet) {
  close_start_tag();
  const std::size_t start = out_.size();
  css::Printer printer(out_, /*minify=*/true);
  write(sheet, printer);
  escape_from(start, kIsMarkup);
}

void XmlWriter::write_comment(std::string_view text) {
  close_start_tag();
  out_.append("<!--").append(text).append("-->");
}

void XmlWriter::write_pi(std::string_view target, std::string_view value) {
  close_start_tag();
  out_.append("<?").append(target);
  if (!value.empty()) out_.append(" ").append(value);
  out_ += "?>";
}

void XmlWriter::close_start_tag() {
  if (std::exchange(in_start_tag_, false)) out_ += '>';
}

void XmlWriter::write_attribute(const Attr& attr, std::string_view prefix) {
  out_ += ' ';
  write_name(prefix, attr.name.local_name());
  out_ += '=';
  out_ += '"';
  const std::size_t start = out_.size();
  // Compared by address, so an equal attribute elsewhere is not taken for it. Escaping changes
  // nothing before this offset, which therefore stays right.
  if (&attr == marked_) marked_at_ = start;
  css::Printer printer(out_, /*minify=*/true);
  attr.write_value(printer);
  escape_value_from(start);
  out_ += '"';
}

// Raw tabs and line ends in a value would read back as spaces.
void XmlWriter::escape_value_from(std::size_t start) {
  escape_from(start, [](auto c) {
    return kIsMarkup(c) | (c == '"') | (c == '\t') | (c == '\n') | (c == '\r');
  });
}

template <class Predicate>
void XmlWriter::escape_from(std::size_t start, Predicate is_special) {
  const char* end = out_.data() + out_.size();
  const char* at = xml::find_byte(out_.data() + start, end, is_special);
  if (at == end) return;
  // Only the tail from the first special character is copied and rewritten. For `a<b&c`, `a`
  // stays, `<b&c` moves out, and the loop appends `&lt;`, `b`, `&amp;` and `c`.
  unescaped_.assign(at, end);
  out_.resize(out_.size() - unescaped_.size());
  end = unescaped_.data() + unescaped_.size();
  // Each pass starts on a special character.
  for (at = unescaped_.data(); at != end;) {
    out_ += reference_to(*at++);
    const char* next = xml::find_byte(at, end, is_special);
    out_.append(at, next);
    at = next;
  }
}

}  // namespace zuph::ast
