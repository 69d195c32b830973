#include "ast/xml_writer.hpp"

#include <algorithm>
#include <utility>

#include "ast/namespace_declaration.hpp"
#include "css/printer.hpp"
#include "css/style_sheet.hpp"
#include "xml/find_byte.hpp"

namespace zuph::ast {
namespace {

using collections::Namespace;
using collections::Prefix;

constexpr auto kIsMarkup = [](auto c) { return (c == '&') | (c == '<') | (c == '>'); };
// A reader turns a carriage return in text into a line feed (XML 1.0's end-of-line handling), so
// one that the text holds, from `&#13;`, is written as a reference to come back as itself.
constexpr auto kIsTextMarkup = [](auto c) { return kIsMarkup(c) | (c == '\r'); };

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

// An imported name shares its URI with its declaration, which spares reading a long one.
bool same_uri(std::string_view a, std::string_view b) {
  return a.size() == b.size() && (a.data() == b.data() || a == b);
}

}  // namespace

XmlWriter::OpenElement XmlWriter::start_element(Element element) {
  close_start_tag();
  const xml::Scope::Mark mark = scope_.mark();
  const bool declares = bind_declarations(element);
  const ElementName& name = element.name();
  std::string_view prefix = usable_prefix(name.prefix());
  if (!prefix.empty() && same_uri(scope_.uri_of({}), name.prefix().ns().uri())) prefix = {};
  if (!svg_by_default_) {
    svg_by_default_ = prefix.empty() && scope_.uri_of({}).empty() &&
                      name.prefix().ns() == Namespace::SVG;
  }

  out_ += '<';
  const std::size_t name_at = out_.size();
  write_name(prefix, name.local_name());
  const OpenElement open{name_at, out_.size() - name_at, mark};
  added_.clear();
  own_prefix_ = prefix;
  declare_if_needed(prefix, name.prefix().ns(), 0);

  write_attributes(element, declares);
  in_start_tag_ = true;
  return open;
}

void XmlWriter::write_attributes(Element element, bool declares) {
  const auto is_declaration = [&](const Attr& attr) {
    return declares && NamespaceDeclaration::from(attr).has_value();
  };
  // Prefixes are chosen first, as that may declare one, which then stands among the declarations
  // as the import puts it. The tree's own declarations are written where it has them.
  prefixes_.clear();
  for (const Attr& attr : element.attributes()) {
    if (!is_declaration(attr)) prefixes_.push_back(attribute_prefix(attr, prefixes_.size() + 1));
  }
  if (!added_.empty()) note_first_uses();
  auto added = added_.begin();
  const auto write_added_before = [&](std::size_t use) {
    for (; added != added_.end() && added->first_use < use; ++added) write_added(*added);
  };
  auto prefix = prefixes_.begin();
  for (const Attr& attr : element.attributes()) {
    if (!is_declaration(attr)) {
      write_added_before(kUnused);
      write_attribute(attr, *prefix++);
    } else if (is_written(attr)) {
      if (added != added_.end()) write_added_before(first_use_of(attr));
      write_attribute(attr, attr.name.prefix().value());
    }
  }
  write_added_before(kUnused);
}

// A declaration that the writer adds stands before the first of the tree's whose prefix the
// element's names use later, or not at all. Loaded again, it is one of the tree's, and the next
// that the writer adds after another edit stands where it would have stood beside it: the order
// is the same whether the text was loaded in between or not.
void XmlWriter::note_first_uses() {
  first_uses_.clear();
  for (std::size_t at = 0; at < prefixes_.size(); ++at) {
    if (!prefixes_[at].empty()) first_uses_.emplace_back(prefixes_[at], at + 1);
  }
  std::ranges::stable_sort(first_uses_, {}, &FirstUse::first);
}

std::size_t XmlWriter::first_use_of(const Attr& declaration) const {
  const std::string_view prefix = NamespaceDeclaration::from(declaration)->prefix;
  if (prefix == own_prefix_) return 0;
  if (prefix.empty()) return kUnused;
  const auto found = std::ranges::lower_bound(first_uses_, prefix, {}, &FirstUse::first);
  return found != first_uses_.end() && found->first == prefix ? found->second : kUnused;
}

void XmlWriter::write_added(const AddedDeclaration& added) {
  out_.append(added.prefix.empty() ? " xmlns" : " xmlns:").append(added.prefix).append("=\"");
  out_.append(added.uri);
  escape_value_from(out_.size() - added.uri.size());
  out_ += '"';
}

bool XmlWriter::is_written(const Attr& declaration) const {
  const auto read = NamespaceDeclaration::from(declaration);
  // A caller can set a declaration that XML forbids, such as `xmlns:p=""`.
  return !xml::binding_fault(read->prefix, read->uri) &&
         std::ranges::find(repeated_, &declaration) == repeated_.end();
}

void XmlWriter::close_element(const OpenElement& element) {
  scope_.restore(element.scope);
  if (std::exchange(in_start_tag_, false)) {
    out_ += "/>";
  } else {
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

bool XmlWriter::bind_declarations(Element element) {
  bool declares = false;
  repeated_.clear();
  for (const Attr& attr : element.attributes()) {
    const auto declaration = NamespaceDeclaration::from(attr);
    if (!declaration) continue;
    declares = true;
    if (xml::binding_fault(declaration->prefix, declaration->uri)) continue;
    // Whoever sets the `xmlns` of an unprefixed element means it, for the content as well.
    const Prefix& own = element.name().prefix();
    const bool rehomes = declaration->prefix.empty() && own.value().empty();
    const std::string_view uri = rehomes ? own.ns().uri() : declaration->uri;
    // One that repeats the binding in scope says nothing, and the import drops it, as it would
    // on a copy of the root element: so does the writer.
    if (same_uri(scope_.uri_of(declaration->prefix), uri) && same_uri(uri, declaration->uri)) {
      repeated_.push_back(&attr);
      continue;
    }
    scope_.bind(declaration->prefix, uri);
  }
  return declares;
}

std::string_view XmlWriter::attribute_prefix(const Attr& attr, std::size_t use) {
  const Prefix& written = attr.name.prefix();
  if (written.value().empty() || written == Prefix::XMLNS) return written.value();
  const std::string_view prefix = usable_prefix(written);
  declare_if_needed(prefix, written.ns(), use);
  return prefix;
}

void XmlWriter::write_attribute(const Attr& attr, std::string_view prefix) {
  out_ += ' ';
  write_name(prefix, attr.name.local_name());
  out_ += '=';
  out_ += '"';
  const std::size_t start = out_.size();
  if (&attr == marked_) marked_at_ = start;
  css::Printer printer(out_, /*minify=*/true);
  attr.write_value(printer);
  escape_value_from(start);
  out_ += '"';
}

// Rebinding a prefix that has come to mean something else would change the tag's other names.
std::string_view XmlWriter::usable_prefix(const Prefix& prefix) {
  if (prefix.value().empty()) return {};
  const std::string_view bound = scope_.uri_of(prefix.value());
  if (bound.empty() || same_uri(bound, prefix.ns().uri())) return prefix.value();
  // A name of `urn:a` made with `p` is written `q:` in `<a xmlns:p="urn:b" xmlns:q="urn:a">`:
  // inventing a prefix would declare the namespace once more for each name.
  if (const std::string_view other = scope_.prefix_of(prefix.ns().uri()); !other.empty()) {
    return other;
  }
  std::string& invented = invented_prefixes_.emplace_front();
  do {
    invented = "ns" + std::to_string(++invented_count_);
  } while (!scope_.uri_of(invented).empty());
  return invented;
}

void XmlWriter::declare_if_needed(std::string_view prefix, const Namespace& ns, std::size_t use) {
  const std::string_view bound = scope_.uri_of(prefix);
  if (same_uri(bound, ns.uri())) return;
  // SVG without `xmlns` is how it is inlined in HTML, and the import reads it so in a document
  // whose root is written so. In any other, such a name would be in no namespace.
  if (prefix.empty() && bound.empty() && ns == Namespace::SVG && *svg_by_default_) return;
  if (xml::binding_fault(prefix, ns.uri())) return;
  scope_.bind(prefix, ns.uri());
  added_.push_back({prefix, ns.uri(), use});
}

void XmlWriter::write_name(std::string_view prefix, std::string_view local) {
  if (!prefix.empty()) out_.append(prefix).push_back(':');
  out_ += local;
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
  unescaped_.assign(at, end);
  out_.resize(out_.size() - unescaped_.size());
  end = unescaped_.data() + unescaped_.size();
  for (at = unescaped_.data(); at != end;) {
    out_ += reference_to(*at++);
    const char* next = xml::find_byte(at, end, is_special);
    out_.append(at, next);
    at = next;
  }
}

}  // namespace zuph::ast
