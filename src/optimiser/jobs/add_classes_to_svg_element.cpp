/*
 * Sets the class list of the root `<svg>` and touches no other element. A list of names is merged
 * behind the tokens already there, while a single string replaces them; the list wins when both
 * options are set. New text is kept in the context's arena before it enters the token list.
 */
#include "optimiser/jobs/add_classes_to_svg_element.hpp"

#include "ast/context.hpp"
#include "parse/characters.hpp"
#include "parse/text_map.hpp"

namespace zuph::optimiser {
namespace {

using collections::TextList;

TextList class_tokens(std::string_view text) {
  TextList tokens;
  for (text = parse::trim_start(text); !text.empty(); text = parse::trim_start(text)) {
    std::size_t end = 0;
    while (end < text.size()) {
      const auto [character, size] = parse::decode(text.substr(end));
      if (parse::is_whitespace(character)) break;
      end += size;
    }
    tokens.push_back(text.substr(0, end));
    text.remove_prefix(end);
  }
  return tokens;
}

TextList merged(TextList tokens, const std::vector<std::string>& names, parse::Arena& arena) {
  for (const std::string& name : names) tokens.push_back(arena.keep(name));
  parse::TextSet seen;
  // The first of equal tokens stays: `a b a` merged with the names `b` and `c` gives `a b c`.
  std::erase_if(tokens, [&](auto token) { return token.empty() || !seen.insert(token).second; });
  return tokens;
}

}  // namespace

JobResult run(const AddClassesToSVGElement& options, ast::Context& context) {
  const auto svg = context.document().root_element();
  if (!svg || !svg->is(ast::ElementId::Svg) || !(options.class_names || options.class_name)) {
    return {};
  }
  const TextList* existing = svg->get<TextList>(ast::AttrId::Class);
  // A class value that is not held as a token list is left as it is.
  if (existing == nullptr && svg->has_attribute(ast::AttrId::Class)) return {};

  parse::Arena& arena = context.arena();
  TextList tokens = options.class_names
                        ? merged(existing ? *existing : TextList(), *options.class_names, arena)
                        : class_tokens(arena.keep(*options.class_name));
  // An empty result is written only over an existing list, so no empty attribute is created.
  if (existing != nullptr || !tokens.empty()) {
    svg->set_attribute(ast::AttrId::Class, std::move(tokens));
  }
  return {};
}

}  // namespace zuph::optimiser
