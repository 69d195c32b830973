/*
 * Walks the attributes of the whole tree and rewrites the white space of those held as plain text.
 * A cheap scan first skips values that are tidy already, then `tidied` builds the new text from
 * the options. `depends_on_spacing` has the last word and is asked only when the text would
 * change, since it may have to parse the new value. The result is kept in the arena before the
 * attribute takes it.
 */
#include "optimiser/jobs/cleanup_attrs.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "ast/context.hpp"
#include "ast/facts/scripts.hpp"
#include "ast/facts/sheets.hpp"
#include "ast/namespace_declaration.hpp"
#include "collections/content_type/content_type.hpp"
#include "parse/characters.hpp"

namespace zuph::optimiser {
namespace {

using ast::Attr;

/// Glyphs' characters, names that are matched byte for byte, and what HTML shows as written.
constexpr auto kExactNames =
    std::to_array<std::string_view>({"unicode", "u1", "u2", "id", "href", "result", "attributeName",
                                     "value", "placeholder", "srcdoc"});

bool is_plain_text(const Attr& attr) {
  return attr.is_unparsed() ||
         (attr.get<collections::Text>() != nullptr &&
          collections::content_type(attr.id()).kind == collections::ContentKind::Anything);
}

/// True for most texts that no step would change: ASCII words with single spaces between them.
bool is_plainly_tidy(std::string_view text) {
  // Starting from a space makes a leading one count as doubled, so both ` a` and `a  b` fail; the
  // return below catches `a `.
  char previous = ' ';
  for (const char c : text) {
    if (!parse::is_ascii(c) || c < ' ' || (c == ' ' && previous == ' ')) return false;
    previous = c;
  }
  return text.empty() || previous != ' ';
}

std::string join_words(std::string_view text) {
  std::string joined;
  joined.reserve(text.size());
  for (text = parse::trim(text); !text.empty();) {
    const auto [character, size] = parse::decode(text);
    if (parse::is_whitespace(character)) {
      joined += ' ';
      // The trim before the loop guarantees a word after this run, so no space is left at the end:
      // ` a \n b ` gives `a b`.
      text = parse::trim_start(text);
    } else {
      joined += text.substr(0, size);
      text.remove_prefix(size);
    }
  }
  return joined;
}

std::string tidied(std::string_view text, const CleanupAttrs& options) {
  // Joining also trims and replaces line breaks, so `spaces` overrides the other two options.
  if (options.spaces) return join_words(text);
  std::string result(options.trim ? parse::trim(text) : text);
  if (options.newlines) std::replace(result.begin(), result.end(), '\n', ' ');
  return result;
}

/// Whether the attribute would mean something else with the text `tidy`.
bool depends_on_spacing(const Attr& attr, std::string_view tidy, ast::Context& context) {
  // The prefix plays no part: `xlink:href` is matched as `href`.
  const std::string_view name = attr.name.local_name();
  if (std::find(kExactNames.begin(), kExactNames.end(), name) != kExactNames.end() ||
      ast::is_event_handler(attr) || ast::NamespaceDeclaration::from(attr) ||
      context.sheets().mentions_attribute(attr)) {
    return true;
  }
  const bool is_css =
      name == "style" || in_group(attr.id(), collections::AttributeGroup::Presentation);
  // White space inside a quoted string or after a backslash is part of the CSS value.
  if (is_css && tidy.find_first_of("\"'\\") != std::string_view::npos) return true;
  // Renderers ignore `gradientUnits=" userSpaceOnUse"`, and would obey it once trimmed.
  return attr.is_unparsed() && !tidy.empty() &&
         !Attr::parse(attr.name, tidy, context.arena()).is_unparsed();
}

}  // namespace

JobResult run(const CleanupAttrs& options, ast::Context& context) {
  for (const ast::Element element : context.root().descendants()) {
    for (Attr& attr : element.attributes()) {
      if (!is_plain_text(attr) || is_plainly_tidy(*attr.text())) continue;
      const std::string tidy = tidied(*attr.text(), options);
      if (tidy != *attr.text() && !depends_on_spacing(attr, tidy, context)) {
        *attr.text() = context.arena().keep(tidy);
      }
    }
  }
  return {};
}

}  // namespace zuph::optimiser
