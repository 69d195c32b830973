#include "ast/import.hpp"

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "ast/facts/sheets.hpp"
#include "ast/namespace_declaration.hpp"
#include "ast/tested_spellings.hpp"
#include "xml/parser.hpp"

namespace zuph::ast {
namespace {

using collections::Prefix;
using collections::QualName;

/// Shares the records of names outside the vocabulary: editors repeat a few on every element.
///
/// A slot keeps the last name that fell into it, so a clash costs one record more, never a wrong
/// one. An editor writes a few dozen such names, which the lengths and the end bytes spread over
/// 64 slots well enough, without reading the whole name for a hash.
class NameRecords {
 public:
  explicit NameRecords(parse::Arena& arena) : arena_(arena) {}

  /// `uri` comes from the parser, so its address identifies it.
  const QualName& get(std::string_view uri, std::string_view prefix, std::string_view local) {
    const std::size_t hash = local.size() * 7 + prefix.size() * 13 +
                             static_cast<unsigned char>(local.front()) * std::size_t{5} +
                             static_cast<unsigned char>(local.back());
    Slot& slot = slots_[hash % slots_.size()];
    if (!slot.record || slot.uri.data() != uri.data() || slot.record->local != local ||
        slot.record->prefix.value() != prefix) {
      slot = {uri, arena_.make<QualName>(Prefix::make(uri, prefix), local)};
    }
    return *slot.record;
  }

 private:
  struct Slot {
    std::string_view uri;
    const QualName* record;
  };

  parse::Arena& arena_;
  std::array<Slot, 64> slots_{};
};

class Importer {
 public:
  explicit Importer(Document& document)
      : document_(document),
        parser_(document.source(), document.arena()),
        records_(document.arena()),
        open_{{&document.root(), {}}} {}

  tl::expected<Imported, XmlParseError> run() {
    while (true) {
      switch (parser_.next()) {
        case xml::Event::StartElement: open_element(); break;
        case xml::Event::EndElement: close_element(); break;
        case xml::Event::Text: append(document_.create_text(parser_.text())); break;
        case xml::Event::Comment: append(document_.create_comment(parser_.text())); break;
        case xml::Event::ProcessingInstruction: {
          Node& instruction =
              document_.create_processing_instruction(parser_.name().local, parser_.text());
          may_test_attributes_ |= css_out_of_sight(instruction) != CssOutOfSight::None;
          append(instruction);
          break;
        }
        case xml::Event::Error: return tl::unexpected(XmlParseError{parser_.error()});
        case xml::Event::End:
          if (first_too_deep_)
            return tl::unexpected(XmlParseError{"The depth of the document parsed was too deep"});
          return Imported{.holds_tested_spellings =
                              may_test_attributes_ &&
                              keep_tested_spellings(document_.root(), written_)};
      }
    }
  }

 private:
  struct Open {
    Node* node;
    std::string_view default_uri;
    /// Whether unprefixed names outside every default namespace are in none, as XML reads them.
    /// They are SVG's where the root element has no prefix and declares no default namespace, as
    /// SVG is inlined in HTML; in every other document they are in none, where nothing draws them,
    /// and `xmlns=""` takes them out of a default namespace in any.
    bool no_namespace = false;
    /// How many written values there were once the element's own were kept.
    std::size_t written_end = 0;
  };

  // Reading goes on past the limit, because a syntax error further on is the one to report.
  void append(Node& node) {
    if (open_.size() - 1 > kParseDepthLimit && !first_too_deep_) first_too_deep_ = node.id();
    open_.back().node->append_child(node);
  }

  void open_element() {
    Open scope{nullptr, open_.back().default_uri, open_.back().no_namespace};
    Attributes attributes;
    attributes.reserve(parser_.declarations().size() + parser_.attributes().size());
    for (const auto& [prefix, uri] : parser_.declarations()) {
      if (prefix.empty()) {
        if (uri.empty() ? scope.default_uri.empty() : uri.data() == scope.default_uri.data()) {
          continue;
        }
        // The writer declares `xmlns=""` wherever the names need it.
        scope.no_namespace = uri.empty();
        scope.default_uri = uri;
        if (uri.empty()) continue;
      }
      attributes.push_back(NamespaceDeclaration{prefix, uri}.to_attr(document_.arena()));
    }
    // The writer reads the root element so too (`TagNamespaces::start`).
    if (open_.size() == 1) {
      scope.no_namespace = !parser_.name().prefix.empty() && scope.default_uri.empty();
    }
    const ElementName name = element_name(scope);
    for (const xml::Attribute& attribute : parser_.attributes()) {
      attributes.push_back(
          Attr::parse(attribute_name(name.id(), attribute), attribute.value, document_.arena()));
    }
    const Element element = document_.create_read_element(name, std::move(attributes));
    keep_written_values(element);
    scope.node = &element.node();
    scope.written_end = written_.size();
    append(*scope.node);
    open_.push_back(scope);
  }

  /// A selector that tests a typed value needs the text that it was read from, which the value
  /// may be written otherwise than. What the grammar refused is that text already.
  void keep_written_values(Element element) {
    const auto sources = parser_.attributes();
    // The namespace declarations come first.
    const auto attributes = std::span(element.attributes()).last(sources.size());
    for (std::size_t i = 0; i < sources.size(); ++i) {
      if (!attributes[i].is_unparsed()) written_.push_back({&attributes[i], sources[i].value});
    }
  }

  void close_element() {
    const Open closed = open_.back();
    open_.pop_back();
    const Element element(*closed.node);
    // Only SVG's own is parsed. An XHTML sheet stays the text it was, which the facts take for CSS
    // out of sight, so that every job leaves alone what it may style: the jobs that rewrite, merge
    // and move rules are written for SVG's `<style>` alone. CSS out of sight tests `id` and `class`
    // at least.
    if (holds_sheet(element) && element.is(ElementId::Style)) parse_style_sheet(element, closed);
    may_test_attributes_ |= css_out_of_sight(element) != CssOutOfSight::None;
  }

  ElementName element_name(const Open& scope) {
    const std::string_view local = parser_.name().local;
    const std::string_view default_uri = scope.default_uri;
    if (scope.no_namespace && parser_.uri().empty()) {
      // Outside every namespace, where nothing is drawn.
      const Prefix none(collections::Namespace::make({}), {});
      return {ElementId::Unknown, document_.arena().make<QualName>(none, local)};
    }
    const std::string_view uri = parser_.uri().empty() ? default_uri : parser_.uri();
    const bool is_default = uri.data() == default_uri.data();
    if (is_default &&
        (uri.empty() || uri == collections::Namespace(collections::Namespace::SVG).uri())) {
      const ElementId id = ElementName::resolve(Prefix::SVG, local);
      if (id != ElementId::Unknown) return id;
    }
    // As written, where two prefixes stand for one namespace: the text reads back as itself.
    const std::string_view prefix = is_default ? std::string_view() : parser_.name().prefix;
    const QualName& record = records_.get(uri, prefix, local);
    return {ElementName::resolve(record.prefix, local), &record};
  }

  AttrName attribute_name(ElementId element, const xml::Attribute& attribute) {
    const auto& [written, prefix, local] = attribute.name;
    if (prefix.empty()) {
      const AttrId id = AttrName::resolve_unprefixed(element, local);
      return id == AttrId::Unknown ? AttrName(id, &records_.get({}, {}, local)) : AttrName(id);
    }
    const QualName& record = records_.get(attribute.uri, prefix, local);
    return {AttrName::resolve(element, record.prefix, local), &record};
  }

  /// A sheet that parses takes the place of the element's content.
  void parse_style_sheet(Element style, const Open& scope) {
    auto read = read_sheet(style, document_.arena());
    if (!read) return;
    may_test_attributes_ |= may_test_attributes(read->text);
    // The sheet is the only child, and the nodes that it replaces leave no gap in the ids.
    document_.discard_content(style);
    written_.erase(written_.begin() + static_cast<std::ptrdiff_t>(scope.written_end),
                   written_.end());
    if (first_too_deep_ > style.node().id()) first_too_deep_.reset();
    style.append_child(document_.create_style(std::move(read->sheet)));
  }

  Document& document_;
  xml::Parser parser_;
  NameRecords records_;
  boost::container::small_vector<Open, 16> open_;
  std::optional<NodeId> first_too_deep_;
  std::vector<WrittenValue> written_;
  /// Whether a sheet may test an attribute, so that `keep_tested_spellings` has anything to hold.
  bool may_test_attributes_ = false;
};

}  // namespace

tl::expected<Imported, XmlParseError> import_xml(Document& document) {
  return Importer(document).run();
}

}  // namespace zuph::ast
