#include "actions/attribute_edits.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "ast/class_list.hpp"
#include "collections/element/content_model.hpp"
#include "css/input.hpp"
#include "css/printer.hpp"
#include "parse/characters.hpp"
#include "xml/scanner.hpp"

namespace zuph::actions {
namespace {

using ast::Attr;
using ast::AttrId;
using ast::Element;
using collections::SVGTransform;
using collections::SVGTransformList;

std::vector<Element> permitting(AttrId attr, const Nodes& nodes) {
  std::vector<Element> elements;
  for (const ast::Node* node : nodes) {
    const auto element = node->element();
    if (element && permitted_attributes(element->id()).contains(attr)) elements.push_back(*element);
  }
  return elements;
}

/// A block of the one declaration.
Result<css::DeclarationBlock> parse_declaration(std::string_view property, std::string_view value,
                                                parse::Arena& arena) {
  const auto name = css::parse_css(
      property, arena, [](css::Input& input) { return input.value_of(css::TokenKind::Ident); });
  if (!name) return ActorError::parse_item(fmt::format("Invalid property name `{}`", property));

  std::string text;
  css::Printer(text, /*minify=*/true).ident(*name);
  const std::string_view trimmed = parse::trim_end(value);
  text.append(":").append(trimmed.ends_with("!important") ? trimmed : value);

  css::Input input(arena.keep(text), arena);
  css::DeclarationBlock block;
  if (block.parse_declaration(input) && input.at_end()) return block;
  return ActorError::parse_item(fmt::format("Invalid value `{}` for `{}`", value, *name));
}

void append_style(Element element, const css::DeclarationBlock& added, parse::Arena& arena) {
  if (auto* block = element.get<css::DeclarationBlock>(AttrId::Style)) {
    block->normal.insert(block->normal.end(), added.normal.begin(), added.normal.end());
    block->important.insert(block->important.end(), added.important.begin(), added.important.end());
    return;
  }
  // One malformed declaration keeps the whole text unparsed, but renderers apply the others.
  std::string text(parse::trim_ascii(element.text_of(AttrId::Style).value_or("")));
  if (text.empty()) {
    element.set_attribute(AttrId::Style, parse::Box<css::DeclarationBlock>(added));
    return;
  }
  if (!text.ends_with(';')) text += ';';
  text += css::to_string(added, /*minify=*/true);
  element.set_attribute(AttrId::Style, collections::Unparsed{arena.keep(text)});
}

/// Toggles a token in a `class` that is kept as it was written, as a token list would lose the
/// tokens that it could not read back.
void toggle_in_text(Element element, std::string_view* written, std::string_view token,
                    parse::Arena& arena) {
  std::string text;
  bool found = false;
  const auto add = [&](std::string_view word) {
    text.append(text.empty() ? "" : " ").append(word);
  };
  for (std::size_t at = 0; at < written->size();) {
    const std::size_t end =
        std::find_if(written->begin() + at, written->end(), parse::is_ascii_whitespace) -
        written->begin();
    const std::string_view word = written->substr(at, end - at);
    if (word == token) {
      found = true;
    } else if (!word.empty()) {
      add(word);
    }
    at = end + 1;
  }
  if (!found) add(token);
  if (text.empty()) {
    element.remove_attribute(AttrId::Class);
  } else {
    *written = arena.keep(text);
  }
}

SVGTransform transform_of(const Action& action) {
  const std::vector<float>& n = action.numbers;
  const auto given = [&](std::size_t at, float otherwise) {
    return at < n.size() ? n[at] : otherwise;
  };
  switch (action.kind) {
    case ActionKind::Translate: return {SVGTransform::Translate{n[0], given(1, 0)}};
    case ActionKind::Scale: return {SVGTransform::Scale{n[0], given(1, n[0])}};
    case ActionKind::Rotate: return {SVGTransform::Rotate{n[0], given(1, 0), given(2, 0)}};
    case ActionKind::SkewX: return {SVGTransform::SkewX{n[0]}};
    case ActionKind::SkewY: return {SVGTransform::SkewY{n[0]}};
    default: return {collections::Matrix{n[0], n[1], n[2], n[3], n[4], n[5]}};
  }
}

/// The text of a `transform` that holds functions in CSS syntax.
std::optional<std::string> css_functions(const Attr& transform) {
  if (const auto* list = transform.get<SVGTransformList>()) {
    const bool has_css = std::ranges::any_of(list->items, [](const SVGTransform& item) {
      return item.get<SVGTransform::CssFunction>() != nullptr;
    });
    return has_css ? std::optional(css::to_string(list->to_css(), /*minify=*/true)) : std::nullopt;
  }
  const std::string_view* text = transform.text();
  if (!text) return std::nullopt;
  parse::Arena scratch;
  const auto list = css::parse_css<css::TransformList>(*text, scratch);
  const bool is_css = list ? !list->functions.empty() : text->find("var(") != std::string::npos;
  return is_css ? std::optional<std::string>(*text) : std::nullopt;
}

void append_transform(Element element, const SVGTransform& item, parse::Arena& arena) {
  Attr* old = element.find(AttrId::Transform);
  // The syntaxes do not mix: `rotate(1turn)translate(5)` is valid in neither.
  if (const auto functions = old ? css_functions(*old) : std::nullopt) {
    const std::string text = *functions + ' ' + css::to_string(item.to_css(), /*minify=*/true);
    old->value = collections::Unparsed{arena.keep(text)};
  } else if (auto* list = old ? old->get<SVGTransformList>() : nullptr) {
    list->items.push_back(item);
  } else {
    element.set_attribute(AttrId::Transform, SVGTransformList{{item}});
  }
}

}  // namespace

Result<> check_attr_name(const Nodes& nodes, std::string_view name) {
  const auto refuse = [&](std::string_view fault) {
    return ActorError::parse_item(fmt::format("The attribute name `{}` {}", name, fault));
  };
  if (!xml::qualified_name(name)) return refuse("is not a qualified name");
  parse::Arena scratch;
  for (const ast::Node* node : nodes) {
    const auto element = node->element();
    if (element && !element->attr_id_from_name(name, scratch)) {
      return refuse("has an undeclared prefix");
    }
  }
  return {};
}

void set_attr(ast::Document& document, const Nodes& nodes, std::string_view name,
              std::string_view value) {
  const std::string_view text = document.alloc_str(value);
  for (const ast::Node* node : nodes) {
    const auto element = node->element();
    const auto id = element ? element->attr_id_from_name(name, document.arena()) : std::nullopt;
    if (id && !id->is_unknown()) element->set_attribute(Attr::parse(*id, text, document.arena()));
  }
}

void toggle_class(ast::Document& document, const Nodes& nodes, std::string_view name) {
  const std::string_view token = document.alloc_str(name);
  for (const ast::Node* node : nodes) {
    const auto element = node->element();
    if (!element) continue;
    Attr* written = element->find(AttrId::Class);
    if (written && written->is_unparsed()) {
      toggle_in_text(*element, written->text(), token, document.arena());
    } else {
      ast::ClassList(*element).toggle(token);
    }
  }
}

Result<> add_style(ast::Document& document, const Nodes& nodes, std::string_view property,
                   std::string_view value) {
  const std::vector<Element> elements = permitting(AttrId::Style, nodes);
  if (elements.empty()) return {};
  return parse_declaration(property, value, document.arena()).map([&](const auto& added) {
    for (const Element element : elements) append_style(element, added, document.arena());
  });
}

void apply_transform(ast::Document& document, const Nodes& nodes, const Action& action) {
  const SVGTransform item = transform_of(action);
  for (const Element element : permitting(AttrId::Transform, nodes)) {
    append_transform(element, item, document.arena());
  }
}

}  // namespace zuph::actions
