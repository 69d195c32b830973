#include "ast/text_spacing.hpp"

#include <algorithm>
#include <string_view>

#include "ast/facts/scripts.hpp"
#include "ast/facts/sheets.hpp"
#include "ast/selectors/matcher.hpp"
#include "css/declaration.hpp"
#include "css/input.hpp"
#include "css/keyword.hpp"
#include "css/rule_visitors.hpp"
#include "css/style_sheet.hpp"

namespace zuph::ast {
namespace {

using collections::Namespace;

constexpr std::string_view kProperty = "white-space";

bool keeps_white_space(const css::Declaration& declaration) {
  if (!declaration.name.starts_with(kProperty)) return false;
  const css::TokenList* value = declaration.tokens();
  return !value || !(value->is_keyword("normal") || value->is_keyword("nowrap") ||
                     value->is_keyword("collapse") || value->is_keyword("inherit"));
}

bool keeps_white_space(const css::DeclarationBlock& block) {
  const auto keeps = [](const css::Declaration& item) { return keeps_white_space(item); };
  return std::any_of(block.normal.begin(), block.normal.end(), keeps) ||
         std::any_of(block.important.begin(), block.important.end(), keeps);
}

/// Calls `read` with the attribute as the import reads its text: a value held as written, for a
/// selector that tests its spelling, means what it would mean typed.
template <class Read>
bool read_as_imported(const Attr& attr, Read read) {
  if (!attr.is_unparsed()) return read(attr);
  parse::Arena arena;
  return read(Attr::parse(attr.name, *attr.text(), arena));
}

/// For declarations that the grammar refuses, of which a browser may still read a part: whether a
/// word names the property, in any case and with any escape (`white-sp\61 ce`).
bool mentions_white_space(std::string_view css) {
  parse::Arena arena;
  css::Input input(css, arena);
  for (css::Token token = input.next(); !token.is(css::TokenKind::End); token = input.next()) {
    if (token.is(css::TokenKind::Ident) &&
        parse::starts_with_ignoring_case(token.value, kProperty)) {
      return true;
    }
  }
  return false;
}

bool style_keeps_white_space(const Attr& style) {
  return read_as_imported(style, [](const Attr& read) {
    if (const auto* block = read.get<css::DeclarationBlock>()) return keeps_white_space(*block);
    return read.text() && mentions_white_space(*read.text());
  });
}

bool preserves_space(const Attr& xml_space, bool inherited) {
  return read_as_imported(xml_space, [inherited](const Attr& read) {
    const auto* word = read.get<css::Keyword>();
    return word ? *word == "preserve" : inherited;
  });
}

/// Whether a text in `element`, which `context` surrounds, keeps its white space. Recurses once a
/// level, and the import bounds the depth.
bool keeps_own_spacing(Element element, const SpacingContext& context, const LinkRoles& links) {
  const SpacingContext inner = context.inside(element, links);
  const Spacing spacing = inner.spacing();
  if (spacing == Spacing::Preserved || spacing == Spacing::Exact) return true;
  for (const Element child : element.child_elements()) {
    if (keeps_own_spacing(child, inner, links)) return true;
  }
  return false;
}

}  // namespace

SpacingContext SpacingContext::inside(Element element, const LinkRoles& links) const {
  SpacingContext inner = *this;
  inner.drawn_by_tref_ = drawn_by_tref_ || links.is_tref_source(element);
  for (const Attr& attr : element.attributes()) {
    if (attr.name == AttrId::XmlSpace) {
      inner.preserve_ = preserves_space(attr, inner.preserve_);
    } else if ((attr.name == AttrId::Style && style_keeps_white_space(attr)) ||
               is_bare_space(attr)) {
      inner.styled_to_keep_ = true;
    }
  }

  // Script, and a sheet that did not parse, may hold strings in which every space counts.
  const Namespace& ns = element.name().prefix().ns();
  if (ns == Namespace::XHTML || is_script_element(element) || is_style_element(element) ||
      (role_ == Spacing::Exact && ns != Namespace::SVG)) {
    inner.role_ = Spacing::Exact;
  } else if (in_text_) {
    inner.role_ = Spacing::Inline;
  } else {
    // The spaces between the children of a `foreignObject` part words too: `<b>a</b> <b>b</b>`.
    const bool is_block = element.is(ElementId::Text, ElementId::ForeignObject);
    inner.role_ = is_block ? Spacing::Block : Spacing::Loose;
    inner.in_text_ = element.is(ElementId::Text);
  }
  return inner;
}

Spacing SpacingContext::spacing() const {
  if (role_ == Spacing::Exact || drawn_by_tref_ || (styled_to_keep_ && lays_out_text())) {
    return Spacing::Exact;
  }
  return preserve_ ? Spacing::Preserved : role_;
}

bool SpacingContext::keeps_space_beside(Element element, const LinkRoles& links) const {
  // Only a `<text>` trims its ends; a `<foreignObject>` lays out by CSS alone.
  return in_text_ && role_ == Spacing::Block && keeps_own_spacing(element, *this, links);
}

bool is_bare_space(const Attr& attr) {
  return attr.name.is_unknown() && attr.name.prefix() == collections::Prefix::SVG &&
         attr.name.local_name() == "space";
}

bool holds_only_blank_text(Element element) {
  // Elements first, which most blank texts stand between, and which cost less to find.
  for (const Node& child : element.children()) {
    if (is_content(child) && !child.is(NodeKind::Text)) return false;
  }
  for (const Node& child : element.children()) {
    if (child.is(NodeKind::Text) && !is_all_xml_whitespace(child.text())) return false;
  }
  return true;
}

bool sheets_keep_white_space(const Node& root) {
  bool keeps = false;
  for (const Node* node = &root; node && !keeps; node = node->next_within(root)) {
    // CSS out of sight may set any property, however it spells the name.
    if (css_out_of_sight(*node) != CssOutOfSight::None) return true;
    const auto element = node->element();
    if (!element || !holds_sheet(*element)) continue;
    for (const Node& child : element->children()) {
      if (const css::StyleSheet* sheet = child.style_sheet()) {
        css::visit_declarations(sheet->rules, [&keeps](const css::DeclarationBlock& block) {
          keeps = keeps || keeps_white_space(block);
        });
      }
    }
  }
  return keeps;
}

}  // namespace zuph::ast
