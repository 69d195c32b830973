#include "actions/attribute_edits.hpp"

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "ast/class_list.hpp"
#include "ast/facts/sheets.hpp"
#include "ast/namespace_declaration.hpp"
#include "ast/tested_spellings.hpp"
#include "collections/element/content_model.hpp"
#include "css/input.hpp"
#include "css/printer.hpp"
#include "css/style_sheet.hpp"
#include "css/tokenizer.hpp"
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

/// Whether `text` ends in a backslash that escapes nothing yet.
bool ends_in_backslash(std::string_view text) {
  const std::size_t kept = text.find_last_not_of('\\');
  return (text.size() - (kept == std::string_view::npos ? 0 : kept + 1)) % 2 != 0;
}

char closing_char(const css::Token& opener) {
  if (opener.is(css::TokenKind::OpenBracket)) return ']';
  return opener.is(css::TokenKind::OpenBrace) ? '}' : ')';
}

/// What ends the comment, string, URL or escape that `last`, the last token of a text, leaves open.
/// A replacement character is what a backslash at the end stands for; a line feed after one in a
/// string continues the line.
std::string_view token_closer(const css::Token& last) {
  const std::string_view text = last.text;
  switch (last.kind) {
    case css::TokenKind::Comment: return text.size() >= 4 && text.ends_with("*/") ? "" : "*/";
    case css::TokenKind::BadString:
      if (text.front() == '"') return ends_in_backslash(text) ? "\n\"" : "\"";
      return ends_in_backslash(text) ? "\n'" : "'";
    case css::TokenKind::BadUrl:
      if (text.ends_with(')') && !ends_in_backslash(text.substr(0, text.size() - 1))) return "";
      return ends_in_backslash(text) ? "\uFFFD)" : ")";
    case css::TokenKind::Delim: return text == "\\" ? "\uFFFD" : "";
    default: return "";
  }
}

/// The text of a `style` that did not parse, ended so that a declaration written after it takes
/// effect. CSS Syntax 3 closes whatever is open at the end of the text, so that `fill:rgb(1,2,3`
/// sets a fill, but a declaration written after it would be taken in: `{{{;fill:red` sets none.
/// Closing them first keeps what the text means: `{{{}}};fill:red`.
std::string ended_for_declaration(std::string_view text) {
  std::string blocks;
  css::Token token;
  css::TokenKind before_last = css::TokenKind::End;
  std::size_t last_start = 0;
  for (std::size_t at = 0; at < text.size(); at += token.text.size()) {
    before_last = token.kind;
    last_start = at;
    css::read_token(text, at, token);
    if (token.closer() != css::TokenKind::End) {
      blocks += closing_char(token);
    } else if (token.is_closer() && !blocks.empty() && token.text.front() == blocks.back()) {
      blocks.pop_back();
    }
  }
  // White space at the end is dropped, but for the line feed that ends a string.
  const bool drops_spacing =
      token.is(css::TokenKind::Whitespace) && before_last != css::TokenKind::BadString;
  std::string ended(drops_spacing ? text.substr(0, last_start) : text);
  const std::string_view closer = token_closer(token);
  ended.append(closer).append(blocks.rbegin(), blocks.rend());
  const bool is_separated = closer.empty() && blocks.empty() &&
                            (drops_spacing ? before_last : token.kind) == css::TokenKind::Semicolon;
  return is_separated ? ended : ended + ';';
}

void append_style(Element element, const css::DeclarationBlock& added, parse::Arena& arena) {
  if (auto* block = element.get<css::DeclarationBlock>(AttrId::Style)) {
    block->normal.insert(block->normal.end(), added.normal.begin(), added.normal.end());
    block->important.insert(block->important.end(), added.important.begin(), added.important.end());
    return;
  }
  // One malformed declaration keeps the whole text unparsed, but renderers apply the others.
  const std::string_view written = element.text_of(AttrId::Style).value_or("");
  if (parse::trim_ascii(written).empty()) {
    element.set_attribute(AttrId::Style, parse::Box<css::DeclarationBlock>(added));
    return;
  }
  std::string text = ended_for_declaration(written.substr(written.find_first_not_of(" \t\n\r\f")));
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

/// Appends the item where renderers read the attribute. Where they do not, the element draws as if
/// it had none, and the item takes its place: they ignore `translate(1em)`, which is CSS, and would
/// ignore `translate(1em) rotate(9deg)` too.
void append_transform(Element element, const SVGTransform& item, parse::Arena& arena) {
  Attr* old = element.find(AttrId::Transform);
  if (auto* list = old ? old->get<SVGTransformList>() : nullptr) {
    list->items.push_back(item);
    return;
  }
  const std::string_view* written = old && old->is_unparsed() ? old->text() : nullptr;
  if (written && SVGTransformList::is_read(*written)) {
    // Held as written, for a selector or for an angle that its shortest text would change.
    std::string text(*written);
    css::Printer printer(text, /*minify=*/true);
    printer.text(' ');
    write(item, printer);
    old->value = collections::Unparsed{arena.keep(text)};
  } else {
    element.set_attribute(AttrId::Transform, SVGTransformList{{item}});
  }
}

/// Whether the element holds a node that a style sheet does not keep, which keeps only texts.
bool holds_more_than_a_sheet(Element element) {
  for (const ast::Node& child : element.children()) {
    if (!child.is(ast::NodeKind::Text) && !child.is(ast::NodeKind::Style)) return true;
  }
  return false;
}

/// Whether setting `attr` would make renderers, and loading, read the element's content as a style
/// sheet, which would lose some of it: `<style type="text/less"><rect/></style>` would lose the
/// `<rect>` to `type="text/css"`.
bool makes_a_sheet_of_content(ast::Document& document, Element element, const Attr& attr) {
  if (!ast::is_style_element(element) || ast::holds_sheet(element) ||
      !holds_more_than_a_sheet(element)) {
    return false;
  }
  // The element as it would be, without its content.
  const std::span<Attr> own = element.attributes();
  const Element changed = document.create_element(element.name(), {own.begin(), own.end()});
  changed.set_attribute(attr);
  return ast::holds_sheet(changed);
}

/// Reads the texts of a `<style>` that now holds a sheet as that sheet, as loading its saved text
/// would: `a > b{}` is then written `a>b{}` at once.
void read_as_sheet(ast::Document& document, Element style, Replacements& replaced) {
  if (holds_more_than_a_sheet(style)) return;
  auto read = ast::read_sheet(style, document.arena());
  if (!read) return;
  // A selected text leaves the selection: the sheet is another node.
  for (ast::Node& child : style.children()) replaced.emplace_back(&child, nullptr);
  style.node().remove_children();
  style.append_child(document.create_style(std::move(read->sheet)));
}

/// Makes the sheet of a `<style>` that holds none any more the text that it is saved as, as
/// loading reads it: `<style type="text/less">a{}</style>` holds a text. A sheet of no rules is
/// saved as nothing.
void read_as_text(ast::Document& document, Element style, Replacements& replaced) {
  ast::Node* const child = style.node().first_child();
  if (!child || !child->is(ast::NodeKind::Style)) return;
  const css::StyleSheet& sheet = *child->style_sheet();
  if (sheet.rules.empty()) {
    replaced.emplace_back(child, nullptr);
    child->remove();
    return;
  }
  std::string text;
  css::Printer printer(text, /*minify=*/true);
  write(sheet, printer);
  ast::Node& written = document.create_text(document.alloc_str(text));
  replaced.emplace_back(child, &written);
  child->replace_with(written);
}

/// Gives the content of a `<style>` whose type an edit set what loading its saved text gives it.
void read_content_again(ast::Document& document, Element element, bool held_sheet,
                        Replacements& replaced) {
  if (!ast::is_style_element(element) || held_sheet == ast::holds_sheet(element)) return;
  if (held_sheet) {
    read_as_text(document, element, replaced);
  } else {
    read_as_sheet(document, element, replaced);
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

Result<> check_class_name(std::string_view name) {
  if (!name.empty() && std::ranges::none_of(name, parse::is_xml_whitespace)) return {};
  return ActorError::parse_item(fmt::format("The class name `{}` is not one name", name));
}

Result<CheckedEdit<Replacements>> set_attr(ast::Document& document, const Nodes& nodes,
                                           std::string_view name, std::string_view value) {
  const std::string_view text = document.alloc_str(value);
  std::vector<std::pair<Element, Attr>> edits;
  for (const ast::Node* node : nodes) {
    const auto element = node->element();
    const auto id = element ? element->attr_id_from_name(name, document.arena()) : std::nullopt;
    if (!id || id->is_unknown()) continue;
    Attr attr = Attr::parse(*id, text, document.arena());
    // A declaration would give the names around it another meaning once the text is loaded, while
    // the tree goes on with the one that they have.
    if (ast::NamespaceDeclaration::from(attr)) continue;
    if (makes_a_sheet_of_content(document, *element, attr)) {
      return ActorError::parse_item(fmt::format(
          "The attribute `{}` would make a style sheet of an element that holds more", name));
    }
    edits.emplace_back(*element, std::move(attr));
  }
  return CheckedEdit<Replacements>([&document, text, edits = std::move(edits)] {
    std::vector<ast::WrittenValue> set;
    Replacements replaced;
    for (const auto& [element, attr] : edits) {
      const bool held_sheet = ast::holds_sheet(element);
      set.push_back({&element.set_attribute(attr), text});
      read_content_again(document, element, held_sheet, replaced);
    }
    ast::keep_tested_spellings(document.root(), set);
    return replaced;
  });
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

Result<CheckedEdit<>> add_style(ast::Document& document, const Nodes& nodes,
                                std::string_view property, std::string_view value) {
  std::vector<Element> elements = permitting(AttrId::Style, nodes);
  if (elements.empty()) return CheckedEdit<>([] {});
  return parse_declaration(property, value, document.arena()).map([&](css::DeclarationBlock added) {
    return CheckedEdit<>([&document, elements = std::move(elements), added = std::move(added)] {
      for (const Element element : elements) append_style(element, added, document.arena());
    });
  });
}

void apply_transform(ast::Document& document, const Nodes& nodes, const Action& action) {
  const SVGTransform item = transform_of(action);
  for (const Element element : permitting(AttrId::Transform, nodes)) {
    append_transform(element, item, document.arena());
  }
}

}  // namespace zuph::actions
