/*
 * Reads selectors from the token stream into `Selector` values, or gives nothing when the syntax
 * is not accepted. `SelectorParser::selector` alternates between a compound and the combinator
 * after it; a compound is an optional type name followed by simple selectors, and a functional
 * pseudo-class leads back to `selector` for its arguments. White space can be a combinator, so raw
 * reads are used wherever a gap would change the meaning. Optional pieces are tried with
 * `attempt`, which leaves the input where it was when they fail.
 */
#include "css/selector/selector_parser.hpp"

#include <utility>

#include "css/input.hpp"
#include "css/selector/pseudo_names.hpp"
#include "css/source_text.hpp"

namespace zuph::css {
namespace {

/// Matching recurses once for each combinator of a selector and of the selectors inside it.
constexpr int kCombinatorLimit = 1024;

struct QualifiedName {
  NamespacePrefix prefix;
  /// Empty for `*`.
  std::string_view name;
};

bool is_name_or_star(const Token& token) {
  return token.is(TokenKind::Ident) || token.is_delim('*');
}

// `*` becomes an empty name, and the callers rely on that to tell it from an identifier.
std::string_view name_of(const Token& token) {
  return token.is(TokenKind::Ident) ? token.value : std::string_view();
}

/// Reads the `|name` of a prefixed name. In `[a|=b]` the bar belongs to the operator.
std::optional<std::string_view> parse_local_name(Input& input) {
  if (!input.next_raw().is_delim('|')) return std::nullopt;
  const Token token = input.next_raw();
  return is_name_or_star(token) ? std::optional(name_of(token)) : std::nullopt;
}

// Tries `|a` first, then a name or `*`, then a `|b` after it. In `svg|a` the first token turns out
// to be the prefix, in plain `a` the name itself.
std::optional<QualifiedName> parse_qualified_name(Input& input) {
  using enum NamespacePrefix::Kind;
  if (const auto local = input.attempt(parse_local_name)) return QualifiedName{{Empty, {}}, *local};
  const Token first = input.next_raw();
  if (!is_name_or_star(first)) return std::nullopt;
  if (const auto local = input.attempt(parse_local_name)) {
    return QualifiedName{{first.is(TokenKind::Ident) ? Named : Any, name_of(first)}, *local};
  }
  return QualifiedName{{}, name_of(first)};
}

std::optional<AttributeSelector::Operator> parse_operator(Input& input) {
  using enum AttributeSelector::Operator;
  static constexpr std::pair<char, AttributeSelector::Operator> kOperators[] = {
      {'~', Includes}, {'|', DashMatch}, {'^', Prefix}, {'$', Suffix}, {'*', Substring}};
  if (input.eat_delim('=')) return Equals;
  for (const auto& [sign, op] : kOperators) {
    if (!input.eat_delim(sign)) continue;
    // Once the sign is eaten, `=` must follow directly: `[a~ =b]` is refused.
    return input.next_raw().is_delim('=') ? std::optional(op) : std::nullopt;
  }
  // No operator was found and nothing was consumed, so this also covers the plain `[a]`.
  return Exists;
}

std::optional<AttributeSelector> parse_attribute(Input& input) {
  input.skip_whitespace();
  const auto name = parse_qualified_name(input);
  const auto op = parse_operator(input);
  // An empty name means `*`, which is no attribute name, so `[*]` and `[svg|*]` fail here.
  if (!name || name->name.empty() || !op) return std::nullopt;
  AttributeSelector attribute{.prefix = name->prefix, .name = name->name, .value = {}, .op = *op};
  if (*op == AttributeSelector::Operator::Exists) return attribute;

  const Token value = input.next();
  // A bare number is neither, so `[a=1]` is refused while `[a="1"]` is read.
  if (!value.is(TokenKind::Ident) && !value.is(TokenKind::String)) return std::nullopt;
  attribute.value = value.value;
  if (input.eat_ident("i")) {
    attribute.letter_case = AttributeSelector::Case::Insensitive;
  } else if (input.eat_ident("s")) {
    attribute.letter_case = AttributeSelector::Case::Sensitive;
  }
  return attribute;
}

std::optional<Combinator> parse_written_combinator(Input& input) {
  if (input.eat_delim('>')) return Combinator::Child;
  if (input.eat_delim('+')) return Combinator::NextSibling;
  if (input.eat_delim('~')) return Combinator::LaterSibling;
  return std::nullopt;
}

// The closing parenthesis is what ends a selector inside `:is()` and its like.
bool ends_selector(const Token& token) {
  return token.is(TokenKind::End) || token.is(TokenKind::Comma) || token.is(TokenKind::OpenBrace) ||
         token.is(TokenKind::CloseParen);
}

/// Reads one selector of a rule or a query, with all the selectors inside it.
class SelectorParser {
 public:
  SelectorParser(Input& input, std::optional<std::string_view> default_namespace)
      : input_(input), default_namespace_(default_namespace) {}

  // Reads one complex selector up to a token that `ends_selector` accepts. When `is_relative` is
  // set, a combinator may come first; it is stored as the first component and does not count
  // towards the limit.
  std::optional<Selector> selector(bool is_relative) {
    Selector selector{{}, default_namespace_};
    if (const auto leading = is_relative ? parse_written_combinator(input_) : std::nullopt) {
      selector.components.emplace_back(*leading);
    }
    while (true) {
      input_.skip_whitespace();
      bool has_pseudo_element = false;
      if (!compound(selector.components, has_pseudo_element)) return std::nullopt;
      // This test comes before white space is taken as a combinator; otherwise the space in `a {`
      // would promise another compound.
      if (ends_selector(input_.peek())) return selector;
      const bool has_space = input_.skip_whitespace();
      const auto written = parse_written_combinator(input_);
      // Refuses a combinator after a pseudo-element, as in `a::before b`, and two parts with
      // nothing between them, as in `[x]a`. The count is raised last, so it grows just for
      // combinators that are kept: the 1024th passes, the 1025th fails.
      if (has_pseudo_element || !(written || has_space) || ++combinators_ > kCombinatorLimit) {
        return std::nullopt;
      }
      // White space counts as the descendant combinator when no sign was written; in `a > b` the
      // sign wins.
      selector.components.emplace_back(written.value_or(Combinator::Descendant));
    }
  }

 private:
  // Appends one compound to `components`, which may already hold earlier ones. On failure it can
  // leave some of its components behind, so the caller must drop the whole selector.
  bool compound(std::vector<Component>& components, bool& has_pseudo_element) {
    const std::size_t start = components.size();
    if (const auto type = input_.attempt(parse_qualified_name)) {
      components.push_back(type->name.empty() ? Component(UniversalSelector{type->prefix})
                                              : Component(TypeSelector{type->prefix, type->name}));
    }
    // A failed attempt gives its tokens back, so whatever ended the compound is still there for
    // `selector` to judge.
    while (auto component = input_.attempt([this](Input&) { return simple_selector(); })) {
      const auto* pseudo = std::get_if<PseudoSelector>(&*component);
      // After a pseudo-element just further pseudo selectors may stand: `::before:hover` passes,
      // `::before.a` does not.
      if (has_pseudo_element && !pseudo) return false;
      has_pseudo_element |= pseudo && pseudo->kind == PseudoKind::PseudoElement;
      components.push_back(std::move(*component));
    }
    return components.size() > start;
  }

  std::optional<Component> simple_selector() {
    Token token = input_.next_raw();
    while (token.is(TokenKind::Comment)) token = input_.next_raw();
    // A hash that is not a valid identifier, such as `#1a`, is no id selector.
    if (token.is(TokenKind::Hash) && token.is_id()) return IdSelector{token.value};
    if (token.is(TokenKind::Colon)) return pseudo();
    if (token.is(TokenKind::OpenBracket)) {
      return input_.block(parse_attribute, TokenKind::CloseBracket);
    }
    if (token.is_delim('&')) return NestingSelector{};
    if (token.is_delim('.')) {
      if (token = input_.next_raw(); token.is(TokenKind::Ident)) return ClassSelector{token.value};
    }
    return std::nullopt;
  }

  // The first colon is already consumed. A second one and the name are read raw, so no space may
  // stand between them.
  std::optional<PseudoSelector> pseudo() {
    PseudoSelector pseudo;
    Token name = input_.next_raw();
    pseudo.double_colon = name.is(TokenKind::Colon);
    if (pseudo.double_colon) name = input_.next_raw();
    pseudo.is_function = name.is(TokenKind::Function);
    if (!pseudo.is_function && !name.is(TokenKind::Ident)) return std::nullopt;

    const PseudoSyntax syntax = find_pseudo(name.value, pseudo.double_colon, pseudo.is_function);
    pseudo.kind = syntax.kind;
    pseudo.name = syntax.name;
    pseudo.is_portable = syntax.is_portable;
    // The table decides how the parentheses are read, so the lookup has to come before this.
    if (pseudo.is_function &&
        !input_.block([&](Input&) { return argument(syntax.argument, pseudo); })) {
      return std::nullopt;
    }
    return pseudo;
  }

  // Reads what the parentheses hold into the matching field of `pseudo`; false refuses the whole
  // selector.
  bool argument(PseudoArgument takes, PseudoSelector& pseudo) {
    SelectorList& list = pseudo.selectors;
    switch (takes) {
      case PseudoArgument::None:
      case PseudoArgument::Text: {
        const auto text = read_source_text(input_);
        pseudo.argument = text.value_or("");
        return text.has_value();
      }
      case PseudoArgument::Nth:
      case PseudoArgument::NthOf: {
        const auto nth = Nth::parse(input_);
        if (!nth) return false;
        pseudo.nth = *nth;
        // `of` is looked for in the `NthOf` forms alone, so `:nth-of-type(2n of a)` leaves it
        // unread. Once `of` is eaten, a selector list must follow.
        return takes == PseudoArgument::Nth || !input_.eat_ident("of") || inner_list(list, false);
      }
      case PseudoArgument::Compound:
        // The list reader is reused and its result narrowed: `:host(.a.b)` passes, while
        // `:host(.a, .b)` and `:host(.a .b)` fail.
        return inner_list(list, false) && list.size() == 1 && !list.front().has_combinator();
      case PseudoArgument::OptionalSelectors:
        // Lets `:is()` and `:where()` be empty, which the list reader alone would refuse.
        return input_.peek().is(TokenKind::CloseParen) || inner_list(list, false);
      case PseudoArgument::Selectors:
      case PseudoArgument::RelativeSelectors:
        return inner_list(list, takes == PseudoArgument::RelativeSelectors);
    }
    return false;
  }

  // Calls `selector` on the same object, so the combinators found here count towards the outer
  // selector's limit. Pseudo-elements are refused inside parentheses, as in `:is(::before)`.
  bool inner_list(SelectorList& list, bool is_relative) {
    do {
      auto inner = selector(is_relative);
      if (!inner || inner->has_pseudo_element()) return false;
      list.push_back(std::move(*inner));
    } while (input_.eat(TokenKind::Comma));
    return true;
  }

  Input& input_;
  std::optional<std::string_view> default_namespace_;
  // Runs on through the nested selectors and is never reset.
  int combinators_ = 0;
};

}  // namespace

std::optional<Selector> parse_selector(Input& input, const SelectorContext& context) {
  // A fresh parser for each call gives each selector of a top-level list its own combinator count.
  return SelectorParser(input, context.default_namespace).selector(context.is_relative);
}

// One bad selector fails the whole list, and so does a trailing comma, since another selector must
// follow it.
std::optional<SelectorList> parse_selector_list(Input& input, const SelectorContext& context) {
  SelectorList list;
  do {
    auto selector = parse_selector(input, context);
    if (!selector) return std::nullopt;
    list.push_back(std::move(*selector));
  } while (input.eat(TokenKind::Comma));
  return list;
}

}  // namespace zuph::css
