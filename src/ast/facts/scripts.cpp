/*
 * Decides whether a URL, an attribute or an element may run a script. Links, the values of
 * animated links and most foreign sources come down to `is_script_url`, while handlers are told by
 * their names. `carries_script` joins the tests for a single element without looking at its parent
 * or children, and `detect_scripts` asks it down a tree until one says yes.
 */
#include "ast/facts/scripts.hpp"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string>

#include "ast/facts/animations.hpp"
#include "parse/characters.hpp"

namespace zuph::ast {
namespace {

using collections::Namespace;

bool is_any_of(std::string_view text, std::initializer_list<std::string_view> names) {
  return std::any_of(names.begin(), names.end(),
                     [text](auto name) { return parse::equals_ignoring_case(text, name); });
}

/// Browsers drop tabs and line breaks from anywhere in a URL.
std::string without_breaks(std::string_view text) {
  std::string kept(parse::trim(text));
  // Trimming takes only the ends; this takes the breaks in the middle, so that `java`, a line
  // break and `script` compare as `javascript`.
  std::erase_if(kept, [](char c) { return c == '\t' || c == '\n' || c == '\r'; });
  return kept;
}

bool is_handler_name(std::string_view name) { return parse::starts_with_ignoring_case(name, "on"); }

bool holds_script_url(const Attr& attr) {
  // A list is tested item by item, because the scheme must begin the tested text: read as one URL,
  // `#a;javascript:b` would have the scheme `#a;javascript`.
  if (const auto* items = attr.get<collections::TextList>()) {
    return std::any_of(items->begin(), items->end(), is_script_url);
  }
  return attr.text() != nullptr && is_script_url(*attr.text());
}

}  // namespace

bool is_script_url(std::string_view url) {
  const std::size_t colon = url.find(':');
  if (colon == std::string_view::npos) return false;
  const std::string scheme = without_breaks(url.substr(0, colon));
  if (is_any_of(scheme, {"javascript", "vbscript"})) return true;
  if (!is_any_of(scheme, {"data"})) return false;

  const std::string_view rest = url.substr(colon + 1);
  // The media type ends at the first comma or semicolon: `data:text/html;base64,x` gives
  // `text/html`.
  const std::size_t type_end = rest.find_first_of(",;");
  return type_end != std::string_view::npos &&
         is_any_of(without_breaks(rest.substr(0, type_end)),
                   {"text/html", "image/svg+xml", "application/xhtml+xml"});
}

bool is_script_element(Element element) {
  return element.is(ElementId::Script) ||
         (element.is(ElementId::Unknown) && element.name().local_name() == "script" &&
          element.name().prefix().ns_eq(Namespace::XHTML));
}

bool is_event_handler(const Attr& attr) {
  // A known name is judged by its group alone; the `on` test below is for names that the tables
  // lack.
  if (!attr.name.is_unknown()) return in_group(attr.id(), collections::AttributeGroup::Event);
  return attr.name.prefix().value().empty() && is_handler_name(attr.name.local_name());
}

bool is_script_link(Element element) {
  if (!element.is(ElementId::A)) return false;
  const std::span<const Attr> attributes = element.attributes();
  return std::any_of(attributes.begin(), attributes.end(), [](const Attr& attr) {
    return attr.name.local_name() == "href" && holds_script_url(attr);
  });
}

bool is_script_animation(Element element) {
  if (!is_animation(element)) return false;
  const std::string_view name = animated_name(element);
  // An animated handler counts whatever its values are, whereas for a link the values decide.
  if (is_handler_name(name)) return true;
  if (name != "href") return false;
  const std::span<const Attr> attributes = element.attributes();
  return std::any_of(attributes.begin(), attributes.end(), [](const Attr& attr) {
    return is_any_of(attr.name.local_name(), {"to", "from", "by", "values"}) &&
           holds_script_url(attr);
  });
}

bool is_foreign_script_source(const Attr& attr) {
  const std::string_view name = attr.name.local_name();
  // `srcdoc` counts by its name alone; the other names need a script URL as their value.
  return name == "srcdoc" || (is_any_of(name, {"src", "data", "href", "action", "formaction"}) &&
                              holds_script_url(attr));
}

bool carries_script(Element element) {
  const std::span<const Attr> attributes = element.attributes();
  // The foreign test comes last and is asked only of elements of unknown kind; a known link
  // element is judged by `is_script_link`.
  return is_script_element(element) || is_script_link(element) || is_script_animation(element) ||
         std::any_of(attributes.begin(), attributes.end(), is_event_handler) ||
         (element.is(ElementId::Unknown) &&
          std::any_of(attributes.begin(), attributes.end(), is_foreign_script_source));
}

bool detect_scripts(const Node& root) {
  for (const Element element : root.descendants()) {
    if (carries_script(element)) return true;
  }
  return false;
}

}  // namespace zuph::ast
