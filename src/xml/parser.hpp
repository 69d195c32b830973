#pragma once

#include <span>
#include <string>
#include <string_view>

#include <boost/container/small_vector.hpp>

#include "parse/arena.hpp"
#include "xml/scanner.hpp"
#include "xml/scope.hpp"

namespace zuph::xml {

/// An attribute other than a namespace declaration.
struct Attribute {
  Name name;
  std::string_view uri;  ///< Empty without a prefix.
  std::string_view value;
};

/// A namespace declaration.
struct Declaration {
  std::string_view prefix;  ///< Empty for the default namespace.
  std::string_view uri;
};

/// What `Parser::next` has read, with the accessors that describe it.
enum class Event {
  StartElement,           ///< `name`, `uri`, `declarations`, `attributes` and `scope`.
  EndElement,             ///< Follows the start of an empty-element tag too.
  Text,                   ///< `text`: all the character data between two other events.
  Comment,                ///< `text`.
  ProcessingInstruction,  ///< `name` and `text`; the XML declaration has the name `xml`.
  End,                    ///< The document was well-formed.
  Error,                  ///< `error`.
};

/// A pull parser for XML 1.0 with namespaces, in UTF-8 and without document type declarations.
///
/// It does not recurse and takes linear time. The texts that it hands out live as long as the
/// source and the arena; the lists last until the next event.
class Parser {
 public:
  Parser(std::string_view source, parse::Arena& arena) : scanner_(source, arena) {}

  /// Reads the next event. Not to be called after `End` or `Error`.
  Event next();

  const Name& name() const { return name_; }
  /// The element's namespace; empty when it has none.
  std::string_view uri() const { return uri_; }
  /// The element's declarations in source order, but for those that repeat what is in scope.
  std::span<const Declaration> declarations() const {
    return {declarations_.data(), declarations_.size()};
  }
  std::span<const Attribute> attributes() const { return {attributes_.data(), attributes_.size()}; }
  const Scope& scope() const { return scope_; }
  std::string_view text() const { return text_; }
  const std::string& error() const { return scanner_.error(); }

 private:
  struct OpenElement {
    std::string_view name;
    Scope::Mark mark;
  };

  Event read_outside_root();
  Event read_content();
  Event read_markup();
  bool read_comment(const char* start);
  bool read_instruction(const char* start, bool first);
  bool read_xml_declaration();
  bool read_pseudo_attribute(std::string_view name, bool (*valid)(std::string_view));
  bool read_start_tag();
  bool read_attribute();
  bool read_end_tag(const char* start);
  void close_element();

  bool declare(const Attribute& attribute);
  bool resolve(const Name& name, std::string_view& uri);
  bool resolve_names();
  bool fail_unknown_token(const char* at);

  Scanner scanner_;
  Scope scope_;
  boost::container::small_vector<OpenElement, 16> open_;
  bool seen_root_ = false;
  bool self_closing_ = false;

  Name name_;
  std::string_view uri_;
  std::string_view text_;
  boost::container::small_vector<Declaration, 8> declarations_;
  boost::container::small_vector<Attribute, 16> attributes_;
};

}  // namespace zuph::xml
