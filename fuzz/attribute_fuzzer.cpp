// The input as the value of every known attribute: what a grammar reads, it reads again once
// written.

#include <string>
#include <string_view>

#include "collections/attribute/attr.hpp"
#include "collections/attribute/references.hpp"
#include "css/input.hpp"
#include "css/printer.hpp"
#include "target.hpp"

namespace zuph::fuzz {
namespace {

using namespace collections;

void rewrite(AttrId id, std::string_view text, parse::Arena& arena) {
  const Attr attr = Attr::parse(id, text, arena);
  if (attr.text() != nullptr) return;

  read_urls(attr, arena, [](const css::Url&) {});
  read_id_references(attr, [](std::string_view) {});
  for (const bool minify : {true, false}) {
    std::string written;
    css::Printer printer(written, minify);
    attr.write_value(printer);
    if (!Attr::parse(id, written, arena).is_unparsed()) continue;
    // The plain-string form quotes a URL, as CSS serialises one, and the grammar holds a quoted
    // URL as written, as resvg draws it as none. Only the document's form must read again.
    if (!minify && written.find("url(\"") != std::string::npos) continue;
    // The attribute is split at every comma, so `url(a,b)` is kept as text. It is sound CSS.
    if (id == AttrId::Mask && css::parse_css<css::Mask>(written, arena)) continue;
    require(false, "the output parses", std::string(variant_name(id)) + "=" + written);
  }
}

}  // namespace
}  // namespace zuph::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zuph::parse::Arena arena;
  for (std::size_t index = 0; index < zuph::collections::kAttrCount; ++index) {
    zuph::fuzz::rewrite(static_cast<zuph::collections::AttrId>(index),
                        zuph::fuzz::as_text(data, size), arena);
  }
  return 0;
}
