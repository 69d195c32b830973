/*
 * Turns XML source into a stream of events, one for each call of `next`, with an explicit stack of
 * open elements instead of recursion. The scanner moves through the source and holds the error
 * message, so the reading methods just return false and `next` turns that into `Event::Error`. A
 * start tag is read in full before its prefixes are resolved, since a declaration may come after
 * its first use. Each open element remembers a mark in the scope, and closing it takes the scope
 * back there.
 */
#include "xml/parser.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include <fmt/format.h>

#include "parse/characters.hpp"
#include "parse/text_map.hpp"

namespace zuph::xml {
namespace {

constexpr std::size_t kNamespaceLimit = 1 << 16;

// Looser than a version number: `1.0` passes, but so does `a-b`.
bool is_version(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return parse::is_ascii_letter(c) || parse::is_digit(c) || c == '.' || c == '_' || c == '-';
  });
}

// `UTF-8` passes and `8859` does not. The empty text is already refused by `is_version`, so
// `front` has a character to return. Just the spelling is checked; the name does not change how
// the bytes are read.
bool is_encoding(std::string_view text) {
  return is_version(text) && parse::is_ascii_letter(text.front());
}

bool is_yes_or_no(std::string_view text) { return text == "yes" || text == "no"; }

// Holds for `xmlns="u"`, which has no prefix, and for `xmlns:a="u"`, but not for `a:xmlns="u"`.
bool is_declaration(const Name& name) {
  return (name.prefix.empty() ? name.local : name.prefix) == "xmlns";
}

// Expects a declaration: `xmlns:a` gives `a`, and plain `xmlns` gives the empty prefix of the
// default namespace.
std::string_view declared_prefix(const Name& name) {
  return name.prefix.empty() ? std::string_view() : name.local;
}

std::string describe(BindingFault fault, const std::string& place) {
  switch (fault) {
    case BindingFault::XmlnsUri:
      return fmt::format("the 'xmlns' URI is used at {}, but it must not be declared", place);
    case BindingFault::XmlnsPrefix:
      return fmt::format("the 'xmlns' prefix is used at {}, but it must not be", place);
    case BindingFault::XmlPrefixRebound:
      return "'xml' namespace prefix mapped to wrong URI at " + place;
    case BindingFault::XmlUriRebound:
      return "the 'xml' namespace URI is used for not 'xml' prefix at " + place;
    case BindingFault::EmptyUri: break;
  }
  return "expected a namespace URI not '' at " + place;
}

// The scope keeps one copy of each URI, so its address tells a namespace.
struct SameName {
  // An attribute without a prefix keeps a null URI address, so it can only match another one
  // without a prefix.
  bool operator()(const Attribute* a, const Attribute* b) const noexcept {
    return a->uri.data() == b->uri.data() && a->name.local == b->name.local;
  }
};

struct NameHash {
  // Mixes in the address and not the characters of the URI, to agree with `SameName`: equal
  // attributes must have equal hashes.
  std::size_t operator()(const Attribute* attribute) const noexcept {
    return parse::TextHash()(attribute->name.local) ^
           reinterpret_cast<std::uintptr_t>(attribute->uri.data());
  }
};

/// The first attribute whose namespace and local name an earlier one has too.
const Attribute* find_repeat(std::span<const Attribute> attributes) {
  // Comparing every pair grows with the square of the count, but an element seldom has more than
  // a dozen attributes, and most pairs are told apart by one byte with nothing to allocate. A set
  // pays off only for the rare element with dozens, and bounds the cost for the hostile one.
  constexpr std::size_t kWorthHashing = 48;
  if (attributes.size() < kWorthHashing) {
    // Going through the later attribute in source order makes the result the first repeat: for a,
    // b, a, b it is the second a. The set below gives the same answer. `back` needs a local name
    // that is not empty, which `read_name` ensures.
    for (std::size_t i = 1; i < attributes.size(); ++i) {
      const Attribute& later = attributes[i];
      for (const Attribute& earlier : attributes.first(i)) {
        // The last bytes settle most pairs, such as x1 and x2, without a call.
        if (earlier.name.local.back() == later.name.local.back() && SameName()(&earlier, &later)) {
          return &later;
        }
      }
    }
    return nullptr;
  }
  boost::unordered_flat_set<const Attribute*, NameHash, SameName> seen(attributes.size());
  for (const Attribute& attribute : attributes) {
    if (!seen.insert(&attribute).second) return &attribute;
  }
  return nullptr;
}

Event unless_failed(bool succeeded, Event event) { return succeeded ? event : Event::Error; }

}  // namespace

// An empty-element tag yields two events. The first call returns its start and leaves the element
// open, so that its scope can still be used; the next call clears the flag, closes the element and
// reads nothing.
Event Parser::next() {
  if (std::exchange(self_closing_, false)) {
    close_element();
    return Event::EndElement;
  }
  return open_.empty() ? read_outside_root() : read_content();
}

// Spaces around the root are dropped without an event, and other text is an error. The end of the
// source is a success only once a root has been seen.
Event Parser::read_outside_root() {
  scanner_.skip_spaces();
  if (scanner_.looking_at("<")) return read_markup();
  if (!scanner_.at_end()) {
    fail_unknown_token(scanner_.position());
  } else if (!seen_root_) {
    scanner_.fail("the document does not have a root node");
  } else {
    return Event::End;
  }
  return Event::Error;
}

Event Parser::read_content() {
  // A CDATA section counts as text, so `a<![CDATA[b]]>c` is a single event. An empty section
  // yields no event and reading goes on with the markup behind it. Any other `<![` leaves the text
  // empty and is refused by `read_markup`.
  if (!scanner_.looking_at("<") || scanner_.looking_at("<![")) {
    if (!scanner_.read_text(text_)) return Event::Error;
    if (!text_.empty()) return Event::Text;
  }
  if (!scanner_.at_end()) return read_markup();
  scanner_.fail("the root node was opened but never closed");
  return Event::Error;
}

Event Parser::read_markup() {
  const char* start = scanner_.position();
  // Taken before `<` is skipped, because an XML declaration may stand only at the very start.
  const bool first = scanner_.at_start();
  scanner_.skip("<");
  if (scanner_.skip("/")) return unless_failed(read_end_tag(start), Event::EndElement);
  if (scanner_.skip("?")) {
    return unless_failed(read_instruction(start, first), Event::ProcessingInstruction);
  }
  // Comments have to be tried before the test for `!` below, which refuses everything else that
  // starts that way. That test also covers a DOCTYPE after the root's start, and its second half a
  // second root.
  if (scanner_.skip("!--")) return unless_failed(read_comment(start), Event::Comment);
  if (!seen_root_ && scanner_.looking_at("!DOCTYPE")) {
    scanner_.fail("XML with DTD detected");
  } else if (scanner_.looking_at("!") || (seen_root_ && open_.empty())) {
    fail_unknown_token(start);
  } else if (read_start_tag()) {
    return Event::StartElement;
  }
  return Event::Error;
}

// Stops at the first `--`, which must belong to `-->`; hence `<!-- a -- b -->` fails, and so does
// a comment that ends in `--->`.
bool Parser::read_comment(const char* start) {
  if (!scanner_.read_until("--", text_)) return false;
  if (scanner_.at_end()) return scanner_.fail_at_end();
  return scanner_.skip(">") ||
         scanner_.fail(fmt::format("comment at {} contains '--'", scanner_.place(start)));
}

bool Parser::read_instruction(const char* start, bool first) {
  if (!scanner_.read_name(name_)) return false;
  if (!name_.prefix.empty()) {
    return scanner_.fail("invalid name token at " + scanner_.place(name_));
  }
  // The name is reserved in any case: `<?XML ...?>` fails everywhere, and `<?xml ...?>` anywhere
  // but at the start.
  if (parse::equals_ignoring_case(name_.local, "xml")) {
    if (first && name_.local == "xml") return read_xml_declaration();
    return scanner_.fail("unexpected XML declaration at " + scanner_.place(start));
  }
  // `<?a?>` needs no space, but `<?a+?>` fails, since something has to part the target from its
  // data.
  if (!scanner_.skip_spaces() && !scanner_.looking_at("?>")) {
    return scanner_.fail_expected("a whitespace");
  }
  return scanner_.read_until("?>", text_);
}

bool Parser::read_xml_declaration() {
  const auto fail_missing = [this](std::string_view text) {
    if (scanner_.at_end()) return scanner_.fail_at_end();
    return scanner_.fail(
        fmt::format("expected '{}' at {}", text, scanner_.place(scanner_.position())));
  };
  scanner_.skip_spaces();
  const char* start = scanner_.position();
  if (!scanner_.looking_at("version")) return fail_missing("version");
  // The order is fixed and an absent item counts as read, which is why `version` is required
  // separately above. With `encoding` after `standalone`, the former is left over and the search
  // for `?>` fails.
  if (!read_pseudo_attribute("version", is_version) ||
      !read_pseudo_attribute("encoding", is_encoding) ||
      !read_pseudo_attribute("standalone", is_yes_or_no)) {
    return false;
  }
  // The text is the source as written, from `version` up to `?>`; the values read on the way are
  // only checked.
  text_ = {start, scanner_.position()};
  return scanner_.skip("?>") || fail_missing("?>");
}

// Succeeds without moving when the name is not there.
bool Parser::read_pseudo_attribute(std::string_view name, bool (*valid)(std::string_view)) {
  const char* start = scanner_.position();
  if (!scanner_.skip(name)) return true;
  std::string_view value;
  if (!scanner_.read_value(value)) return false;
  // `read_value` would turn `&#49;.0` into a valid `1.0`, so the reference has to be looked for in
  // the source.
  const bool has_reference = std::find(start, scanner_.position(), '&') != scanner_.position();
  if (has_reference || !valid(value)) return fail_unknown_token(start);
  return scanner_.skip_spaces() || scanner_.looking_at("?") ||
         scanner_.fail_expected("a whitespace");
}

bool Parser::read_start_tag() {
  if (!scanner_.read_name(name_)) return false;
  seen_root_ = true;
  // The mark is taken before any attribute is read, so closing the element also undoes the
  // bindings made by its own tag.
  open_.push_back({name_.written, scope_.mark()});
  declarations_.clear();
  attributes_.clear();
  while (true) {
    // Remembered because a space is required before an attribute, as in `<a b="1" c="2">`, but not
    // before `>` or `/>`.
    const bool spaced = scanner_.skip_spaces();
    self_closing_ = scanner_.skip("/");
    if (self_closing_ || scanner_.looking_at(">")) return scanner_.expect('>') && resolve_names();
    if (!spaced) return scanner_.fail_expected("a whitespace");
    if (!read_attribute()) return false;
  }
}

bool Parser::read_attribute() {
  // The container's own small steps would copy a huge tag onto fresh pages again and again.
  if (attributes_.size() == attributes_.capacity()) attributes_.reserve(4 * attributes_.size());
  Attribute& attribute = attributes_.emplace_back();
  if (!scanner_.read_name(attribute.name) || !scanner_.read_value(attribute.value)) return false;
  // A declaration takes effect at once, while prefixes are looked up only after the whole tag.
  // Those with a prefix share one URI address, so `xmlns:a` written twice is found as a repeat.
  if (!is_declaration(attribute.name)) return true;
  // Declarations stay in the list until it has been checked for repeats.
  if (!attribute.name.prefix.empty()) attribute.uri = kXmlnsUri;
  return declare(attribute);
}

bool Parser::declare(const Attribute& attribute) {
  const std::string_view prefix = declared_prefix(attribute.name);
  if (const auto fault = binding_fault(prefix, attribute.value)) {
    return scanner_.fail(describe(*fault, scanner_.place(attribute.name)));
  }
  // Repeating what is in scope binds nothing and is not listed.
  if (scope_.uri_of(prefix) == attribute.value) return true;
  scope_.bind(prefix, attribute.value);
  // Asks the scope for the URI again, to hand out its copy and not the attribute's value.
  declarations_.push_back({prefix, scope_.uri_of(prefix)});
  return scope_.uri_count() <= kNamespaceLimit ||
         scanner_.fail("more than 2^16 unique namespaces were parsed");
}

bool Parser::resolve(const Name& name, std::string_view& uri) {
  uri = scope_.uri_of(name.prefix);
  // An empty URI is fine without a prefix, where it means no namespace, but with one it means that
  // the prefix is unknown.
  if (!uri.empty() || name.prefix.empty()) return true;
  const std::string place = scanner_.place(name);
  return scanner_.fail(
      name.prefix == "xmlns"
          ? describe(BindingFault::XmlnsPrefix, place)
          : fmt::format("an unknown namespace prefix '{}' at {}", name.prefix, place));
}

bool Parser::resolve_names() {
  if (!resolve(name_, uri_)) return false;
  bool declares = false;
  for (Attribute& attribute : attributes_) {
    if (is_declaration(attribute.name)) {
      // Attributes without a prefix are not resolved, because the default namespace does not apply
      // to them.
      declares = true;
    } else if (!attribute.name.prefix.empty() && !resolve(attribute.name, attribute.uri)) {
      return false;
    }
  }
  // Has to follow the resolution: `a:x` and `b:x` are the same attribute when both prefixes stand
  // for one URI.
  if (const Attribute* repeat = find_repeat(attributes())) {
    const Name& name = repeat->name;
    return scanner_.fail(fmt::format("{} '{}' at {} is already defined",
                                     name.prefix == "xmlns" ? "namespace" : "attribute", name.local,
                                     scanner_.place(name)));
  }
  if (declares) {
    const auto declaration = [](const Attribute& item) { return is_declaration(item.name); };
    attributes_.erase(std::remove_if(attributes_.begin(), attributes_.end(), declaration),
                      attributes_.end());
  }
  return true;
}

bool Parser::read_end_tag(const char* start) {
  if (open_.empty()) return scanner_.fail("unexpected close tag at " + scanner_.place(start));
  if (!scanner_.read_name(name_)) return false;
  scanner_.skip_spaces();
  if (!scanner_.expect('>')) return false;
  // Compares the names as written, prefix included: `</b:x>` does not close `<a:x>` even if both
  // prefixes mean the same namespace.
  if (name_.written != open_.back().name) {
    return scanner_.fail(fmt::format("expected '{}' tag, not '{}' at {}", open_.back().name,
                                     name_.written, scanner_.place(start)));
  }
  close_element();
  return true;
}

void Parser::close_element() {
  // Comes before the pop, which destroys the mark. Afterwards the scope is that of the parent.
  scope_.restore(open_.back().mark);
  open_.pop_back();
}

bool Parser::fail_unknown_token(const char* at) {
  return scanner_.fail("unknown token at " + scanner_.place(at));
}

}  // namespace zuph::xml
