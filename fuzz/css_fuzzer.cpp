// Whatever is read as a style sheet or as declarations is written so that it reads again.

#include <string>
#include <string_view>

#include "css/input.hpp"
#include "css/minifier.hpp"
#include "css/printer.hpp"
#include "css/rule_visitors.hpp"
#include "css/style_sheet.hpp"
#include "target.hpp"

namespace zuph::fuzz {
namespace {

// Checks both the minified and the plain form, since each is printed by its own rules.
template <class T>
void require_readable(const T& value, parse::Arena& arena) {
  for (const bool minify : {true, false}) {
    const std::string text = to_string(value, minify);
    require(css::parse_css<T>(text, arena).has_value(), "the output parses", text);
  }
}

void rewrite(std::string_view text) {
  parse::Arena arena;
  if (auto sheet = css::parse_css<css::StyleSheet>(text, arena)) {
    require_readable(*sheet, arena);
    // The new text holds a space and parentheses, which CSS does not allow bare in an unquoted
    // URL, so the printer has to quote or escape it.
    css::visit_urls(sheet->rules, arena, [](css::Url& url) { url.text = "#a (b)"; });
    css::minify_stylesheet(sheet->rules);
    require_readable(*sheet, arena);
  }
  // The same bytes are tried again as declarations, whether or not they were a style sheet. Each
  // value is checked before and after minifying.
  if (auto block = css::parse_css<css::DeclarationBlock>(text, arena)) {
    require_readable(*block, arena);
    minify(*block);
    require_readable(*block, arena);
  }
}

}  // namespace
}  // namespace zuph::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zuph::fuzz::rewrite(zuph::fuzz::as_text(data, size));
  return 0;
}
