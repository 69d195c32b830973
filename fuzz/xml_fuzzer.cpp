// Our XML parser and expat must agree on what is well-formed.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <expat.h>

#include "target.hpp"
#include "xml/parser.hpp"

namespace zuph::fuzz {
namespace {

std::optional<std::string> our_error(std::string_view source) {
  parse::Arena arena;
  xml::Parser parser(source, arena);
  while (true) {
    const xml::Event event = parser.next();
    if (event == xml::Event::End) return std::nullopt;
    if (event == xml::Event::Error) return parser.error();
  }
}

struct ExpatError {
  std::string_view message;
  std::size_t offset;
};

std::optional<ExpatError> expat_error(std::string_view source) {
  // Expat refuses a namespace that holds the separator, so that is a character which XML forbids.
  const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(
      XML_ParserCreateNS("UTF-8", '\1'), XML_ParserFree);
  if (XML_Parse(parser.get(), source.data(), static_cast<int>(source.size()), 1) == XML_STATUS_OK) {
    return std::nullopt;
  }
  return ExpatError{XML_ErrorString(XML_GetErrorCode(parser.get())),
                    static_cast<std::size_t>(XML_GetCurrentByteIndex(parser.get()))};
}

/// Expat takes these for UTF-16, whatever it is told.
bool looks_like_utf16(std::string_view source) {
  return source.substr(0, 2).find_first_of(std::string_view("\0\xFE\xFF", 3)) != source.npos;
}

/// Whether the source opens with an XML declaration whose values expat would not check as we do.
bool has_unusual_declaration(std::string_view source) {
  const std::string_view declaration = source.substr(0, source.find("?>"));
  if (declaration.find("<?xml") == source.npos) return false;
  return declaration.find("encoding") != source.npos ||
         declaration.find("version=\"1.0\"") == source.npos;
}

void compare(std::string_view source) {
  const auto ours = our_error(source);
  if (source.find("<!DOCTYPE") != source.npos || looks_like_utf16(source)) return;

  const auto theirs = expat_error(source);
  if (!theirs)
    return require(!ours || has_unusual_declaration(source), "we accept it too", ours.value_or(""));
  // Expat has the name characters of XML's fourth edition; the fifth allows more.
  const bool beyond_ascii = theirs->offset < source.size() && (source[theirs->offset] & 0x80) != 0;
  require(ours || beyond_ascii, "we refuse it too", theirs->message);
}

}  // namespace
}  // namespace zuph::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zuph::fuzz::compare(zuph::fuzz::as_text(data, size));
  return 0;
}
