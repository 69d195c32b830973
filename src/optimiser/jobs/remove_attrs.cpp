/*
 * Removes attributes whose element, name and value fit one of the given patterns. `run` first
 * compiles all patterns, so an invalid one fails the job before the tree is touched. It then tries
 * each pattern on each element, checking the element name once before looking at the attributes.
 */
#include "optimiser/jobs/remove_attrs.hpp"

#include <optional>
#include <string>
#include <vector>

#include "ast/context.hpp"
#include "ast/tested_spellings.hpp"
#include "optimiser/utils/regex_memo.hpp"

namespace zuph::optimiser {
namespace {

using ast::Attr;

/// An absent expression is the wildcard.
struct Pattern {
  std::optional<Regex> element;
  std::optional<Regex> attribute;
  std::optional<Regex> value;
};

// A wildcard leaves `matcher` unset, which later skips the search. Other parts are anchored:
// `fill` becomes `^fill$` and does not match `fill-rule`.
JobResult compile_part(std::string_view part, std::optional<Regex>& matcher) {
  if (part == "*" || part == ".*") return {};
  return regex_memo::get("^" + std::string(part) + "$").map([&](const Regex& regex) {
    matcher = regex;
  });
}

// A lone part names the attribute, not the element. `path:fill` sets the first two parts and
// leaves the value open, while `path:fill:red` sets all three. Only the first two separators
// split, so in `a:b:c:d` the value is `c:d`.
JobResult compile_pattern(std::string_view text, std::string_view separator, Pattern& pattern) {
  const std::size_t first = text.find(separator);
  if (first == std::string_view::npos) return compile_part(text, pattern.attribute);
  const std::string_view rest = text.substr(first + separator.size());
  const std::size_t second = rest.find(separator);
  const std::string_view value =
      second == std::string_view::npos ? "*" : rest.substr(second + separator.size());
  return compile_part(text.substr(0, first), pattern.element)
      .and_then([&] { return compile_part(rest.substr(0, second), pattern.attribute); })
      .and_then([&] { return compile_part(value, pattern.value); });
}

// Attributes that hold no parsed paint give null here and are not protected.
bool paints_current_color(const Attr& attr) {
  const auto* paint = attr.get<css::Paint>();
  return paint != nullptr && paint->color() != nullptr && paint->color()->is_current_color();
}

bool matches(const Pattern& pattern, const Attr& attr) {
  return (!pattern.attribute || pattern.attribute->search(attr.name.to_string())) &&
         (!pattern.value || pattern.value->search(ast::readable_value(attr)));
}

}  // namespace

JobResult run(const RemoveAttrs& options, ast::Context& context) {
  std::vector<Pattern> patterns;
  for (const std::string& text : options.attrs) {
    // The reference from `emplace_back` is used only within this call, so later growth of the
    // vector does no harm.
    JobResult compiled = compile_pattern(text, options.elem_separator, patterns.emplace_back());
    if (!compiled) return compiled;
  }
  for (const ast::Element element : context.root().descendants()) {
    for (const Pattern& pattern : patterns) {
      if (pattern.element && !pattern.element->search(element.name().to_string())) continue;
      element.remove_attributes_if([&](const Attr& attr) {
        // This exemption comes before the patterns and overrides even a full wildcard.
        return !(options.preserve_current_color && paints_current_color(attr)) &&
               matches(pattern, attr);
      });
    }
  }
  return {};
}

}  // namespace zuph::optimiser
