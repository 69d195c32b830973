/*
 * Parses a style sheet into a tree of rules, strictly: a rule that cannot be read makes the whole
 * parse give nothing instead of being skipped. `SheetParser` takes top-level rules one by one, and
 * `contents` and `rule` call each other for the blocks of style and group rules. Namespaces and
 * the state of the sheet's head are kept in the parser and change in source order, so a selector
 * is checked against the `@namespace` rules above it. At-rules without a parser of their own are
 * kept as text and tokens.
 */
#include "css/style_sheet.hpp"

#include <algorithm>
#include <utility>

#include "css/group_prelude_parser.hpp"
#include "css/input.hpp"
#include "css/selector/selector_parser.hpp"
#include "css/source_text.hpp"
#include "parse/text_map.hpp"

namespace zuph::css {
namespace {

using parse::equals_ignoring_case;

/// Runs `read` between braces.
template <class Read>
bool parse_braces(Input& input, Read read) {
  return input.eat(TokenKind::OpenBrace) &&
         input.block([&](Input&) { return read(); }, TokenKind::CloseBrace);
}

bool at_block_end(Input& input) { return input.peek().is(TokenKind::CloseBrace); }
// The last statement of the input may lack its semicolon.
bool eat_statement_end(Input& input) { return input.eat(TokenKind::Semicolon) || input.at_end(); }

// Takes declarations and stray semicolons up to the brace and fails on anything else, unlike
// `SheetParser::declarations`, which stops there because a nested rule may follow.
bool parse_declaration_block(Input& input, DeclarationBlock& block) {
  return parse_braces(input, [&] {
    while (!at_block_end(input)) {
      if (!input.eat(TokenKind::Semicolon) && !block.parse_declaration(input)) return false;
    }
    return true;
  });
}

std::optional<float> parse_keyframe_offset(Input& input) {
  if (input.eat_ident("from")) return 0.0F;
  if (input.eat_ident("to")) return 100.0F;
  const Token token = input.next();
  // Offsets are percentages from 0 to 100, so `120%` fails, and with it the whole `@keyframes`
  // rule.
  if (!token.is(TokenKind::Percentage) || token.number < 0 || token.number > 100) {
    return std::nullopt;
  }
  return static_cast<float>(token.number);
}

// Reads offsets separated by commas and then their block: `from, 50% { }` gives the offsets 0 and
// 50.
bool parse_keyframe(Input& input, Keyframe& keyframe) {
  do {
    const auto offset = parse_keyframe_offset(input);
    if (!offset) return false;
    keyframe.offsets.push_back(*offset);
  } while (input.eat(TokenKind::Comma));
  return parse_declaration_block(input, keyframe.declarations);
}

bool is_keyframes(std::string_view keyword) {
  // Drops a vendor prefix. In `-webkit-keyframes` the second hyphen is at 7, so 8 characters go.
  // Without a second hyphen, `npos + 1` wraps to 0 and nothing is removed.
  if (keyword.starts_with('-')) keyword.remove_prefix(keyword.find('-', 1) + 1);
  return equals_ignoring_case(keyword, "keyframes");
}

std::optional<Rule> parse_keyframes(Input& input, std::string_view keyword) {
  const Token name = input.next();
  if (!name.is(TokenKind::Ident) && !name.is(TokenKind::String)) return std::nullopt;
  KeyframesRule rule{keyword, name.value, name.is(TokenKind::String), {}};
  const bool is_valid = parse_braces(input, [&] {
    while (!at_block_end(input)) {
      // The keyframe is added first and filled in place; after a failure the whole rule is
      // dropped, so a half-read one is never seen.
      if (!parse_keyframe(input, rule.keyframes.emplace_back())) return false;
    }
    return true;
  });
  return is_valid ? std::optional(Rule{std::move(rule)}) : std::nullopt;
}

std::optional<Rule> parse_font_face(Input& input) {
  FontFaceRule rule;
  if (!parse_declaration_block(input, rule.descriptors)) return std::nullopt;
  return Rule{std::move(rule)};
}

std::optional<std::string_view> parse_url_or_string(Input& input) {
  if (const auto text = input.value_of(TokenKind::String)) return text;
  const auto url = Url::parse_any_spelling(input);
  return url ? std::optional(url->text) : std::nullopt;
}

std::optional<Rule> parse_import(Input& input) {
  const auto url = parse_url_or_string(input);
  // The conditions after the URL are kept as source text and may be empty. The results are checked
  // together below.
  const auto conditions = read_source_text(input);
  if (!url || !conditions || !eat_statement_end(input)) return std::nullopt;
  return Rule{ImportRule{*url, *conditions}};
}

// Keeps an at-rule without interpreting it: the prelude as text, the block, if there is one, as
// tokens. An empty `block` in the result means the statement form.
std::optional<Rule> parse_other_at_rule(Input& input, std::string_view keyword) {
  const auto prelude = read_source_text(input);
  if (!prelude) return std::nullopt;
  OtherAtRule rule{keyword, *prelude, std::nullopt};
  if (eat_statement_end(input)) return Rule{rule};

  const std::size_t start = input.position();
  // Skipping the block first finds its end, so that its text, braces included, can be parsed again
  // as a token list.
  if (!input.peek().is(TokenKind::OpenBrace) || !input.skip_component()) return std::nullopt;
  rule.block = parse_css(input.text_since(start), input.arena(), [](Input& block) {
    return TokenList::parse(block, TokenList::Role::Custom);
  });
  return rule.block ? std::optional(Rule{rule}) : std::nullopt;
}

// One pseudo selector that is not portable is enough, even a nested one as in `:not(:foo)`. A
// selector without pseudo selectors is portable.
bool is_portable(const Selector& selector) {
  bool portable = true;
  visit_components(selector, [&](const Component& component) {
    if (const auto* pseudo = std::get_if<PseudoSelector>(&component)) {
      portable &= pseudo->is_portable;
    }
  });
  return portable;
}

/// In `.a, :-moz-focusring` the first selector holds in some renderers and not in others, since
/// one unknown selector voids the rule. Whoever takes selectors one by one would get that wrong.
bool has_mixed_support(const SelectorList& selectors) {
  // A list in which no selector is portable passes, as in `:foo, :bar`: its selectors share one
  // fate, so there is no mix.
  return selectors.size() > 1 && std::any_of(selectors.begin(), selectors.end(), is_portable) &&
         !std::all_of(selectors.begin(), selectors.end(), is_portable);
}

class SheetParser {
 public:
  explicit SheetParser(Input& input) : input_(input) {}

  std::optional<StyleSheet> sheet() {
    StyleSheet sheet;
    while (!input_.at_end()) {
      if (input_.eat(TokenKind::Cdo) || input_.eat(TokenKind::Cdc)) continue;
      auto next = top_level_rule();
      if (!next) return std::nullopt;
      const auto* other = next->as<OtherAtRule>();
      // An at-rule without a block, such as `@layer a;`, does not end the head of the sheet.
      const bool is_statement = other && !other->block;
      // The document's encoding holds for a sheet inside it.
      if (is_statement && equals_ignoring_case(other->keyword, "charset")) continue;
      // Once false, this stays false. It has to be worked out before the move below, because
      // `other` points into `next`.
      is_in_head_ &= is_statement || next->as<ImportRule>() || next->as<NamespaceRule>();
      sheet.rules.push_back(std::move(*next));
    }
    return sheet;
  }

 private:
  std::optional<Rule> top_level_rule() {
    if (is_in_head_ && eat_at_keyword("import")) return parse_import(input_);
    if (is_in_head_ && eat_at_keyword("namespace")) return namespace_rule();
    return rule(false);
  }

  bool eat_at_keyword(std::string_view keyword) {
    // The name is compared before anything is eaten, so a token that does not match stays for the
    // next reader.
    return equals_ignoring_case(input_.peek().value, keyword) && input_.eat(TokenKind::AtKeyword);
  }

  std::optional<Rule> namespace_rule() {
    // The prefix is optional; without one the rule sets the default namespace.
    const std::string_view prefix = input_.value_of(TokenKind::Ident).value_or("");
    const auto url = parse_url_or_string(input_);
    // Checked before the parser's state changes, so a malformed rule declares nothing.
    if (!url || !eat_statement_end(input_)) return std::nullopt;
    if (prefix.empty()) default_namespace_ = url;
    prefixes_.insert(prefix);
    return Rule{NamespaceRule{prefix, *url}};
  }

  /// `is_nested`: within a style rule or `@scope`, where declarations may stand among the rules.
  std::optional<Rule> rule(bool is_nested) {
    // Out of place these are ignored, but dropping an empty rule before them would wake them.
    if (eat_at_keyword("import") || eat_at_keyword("namespace")) return std::nullopt;
    const auto keyword = input_.value_of(TokenKind::AtKeyword);
    return keyword ? at_rule(*keyword, is_nested) : style_rule(is_nested);
  }

  std::optional<Rule> at_rule(std::string_view keyword, bool is_nested) {
    if (is_keyframes(keyword)) return parse_keyframes(input_, keyword);
    if (equals_ignoring_case(keyword, "font-face")) return parse_font_face(input_);
    const GroupPreludeParser parse_prelude = find_group_prelude_parser(keyword);
    // `@layer` has a prelude parser, but `@layer a, b;` has no block to go with it, so it takes
    // the same path as unknown at-rules.
    if (!parse_prelude || is_at_statement()) return parse_other_at_rule(input_, keyword);

    auto prelude = parse_prelude(input_);
    if (!prelude) return std::nullopt;
    // `@scope` turns nesting on for its contents. Other groups pass on what they were given, so
    // `@media` inside a style rule may still hold bare declarations.
    is_nested |= std::holds_alternative<ScopePrelude>(*prelude);
    GroupRule group{std::move(*prelude), {}};
    if (!parse_braces(input_, [&] { return contents(group.rules, is_nested); })) {
      return std::nullopt;
    }
    return Rule{std::move(group)};
  }

  /// Whether the at-rule has no block, as `@layer a, b;`.
  bool is_at_statement() {
    const std::size_t start = input_.position();
    const bool is_statement = read_source_text(input_) && eat_statement_end(input_);
    // Goes back in either case, because this was a look ahead and the prelude is still to be read.
    input_.reset(start);
    return is_statement;
  }

  std::optional<Rule> style_rule(bool is_nested) {
    // Nested rules may begin with a combinator, as in `> b { }`.
    auto selectors = parse_selector_list(input_, {is_nested, default_namespace_});
    if (!selectors || has_mixed_support(*selectors) || has_undeclared_prefix(*selectors)) {
      return std::nullopt;
    }
    StyleRule style{std::move(*selectors), {}, {}};
    const bool is_valid = parse_braces(input_, [&] {
      // Declarations at the start belong to the rule itself. Those after a nested rule are left to
      // `contents`, which keeps them in their place in the order.
      declarations(style.declarations);
      return contents(style.rules, true);
    });
    return is_valid ? std::optional(Rule{std::move(style)}) : std::nullopt;
  }

  /// Reads as many declarations as stand next.
  void declarations(DeclarationBlock& block) {
    // Relies on a failed `parse_declaration` giving back what it read, since `contents` then reads
    // the same text as a rule.
    while (input_.eat(TokenKind::Semicolon) ||
           (!at_block_end(input_) && block.parse_declaration(input_))) {
    }
  }

  // Reads the inside of a block up to its closing brace. When nested, each round first gathers the
  // declarations that stand before the next rule.
  bool contents(RuleList& rules, bool is_nested) {
    while (!at_block_end(input_)) {
      if (is_nested) {
        DeclarationBlock bare;
        declarations(bare);
        if (!bare.empty()) {
          // Declarations between rules are wrapped in a rule for `&`. In `a { b { } color: red }`
          // the `color` becomes a rule after `b`, so the source order, which decides between equal
          // weights, is kept.
          const Selector parent{{NestingSelector{}}, std::nullopt};
          rules.push_back({StyleRule{{parent}, std::move(bare), {}, true}});
        }
        // The declarations may have been the last thing in the block, and `rule` must not be given
        // the closing brace.
        if (at_block_end(input_)) break;
      }
      auto next = rule(is_nested);
      if (!next) return false;
      rules.push_back(std::move(*next));
    }
    return true;
  }

  /// Such a prefix voids the whole rule.
  bool has_undeclared_prefix(const SelectorList& selectors) const {
    bool found = false;
    const auto check = [&](const auto& simple) {
      // `std::visit` needs the lambda to accept each alternative; those without a `prefix` field
      // compile to nothing.
      if constexpr (requires { simple.prefix; }) {
        found |= simple.prefix.kind == NamespacePrefix::Kind::Named &&
                 !prefixes_.contains(simple.prefix.name);
      }
    };
    for (const Selector& selector : selectors) {
      // Nested selectors are searched too, so an undeclared `svg|a` inside `:not()` counts.
      visit_components(selector, [&](const Component& component) { std::visit(check, component); });
    }
    return found;
  }

  Input& input_;
  /// Nothing with a block has been read, so `@import` and `@namespace` still count.
  bool is_in_head_ = true;
  // Passed to each style rule's selectors as they are read, so a later `@namespace` does not
  // change earlier rules.
  std::optional<std::string_view> default_namespace_;
  parse::TextSet prefixes_;
};

}  // namespace

std::optional<StyleSheet> StyleSheet::parse(Input& input) { return SheetParser(input).sheet(); }

void write(const StyleSheet& sheet, Printer& printer) { write(sheet.rules, printer); }

}  // namespace zuph::css
