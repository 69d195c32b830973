/*
 * Puts a prefix before ids and class names, in attributes and style sheets alike. `run` builds a
 * `Prefixer`, which first notes the names that would collide and then rewrites attributes,
 * selectors and URLs in a second walk. A definition and its references are visited at different
 * times, so both ask `renames_id` or `renames_class`, whose answers must stay the same throughout
 * that walk. New names are kept in the arena, because the tree holds views of them.
 */
#include "optimiser/jobs/prefix_ids.hpp"

#include "ast/context.hpp"
#include "ast/facts/sheets.hpp"
#include "ast/selectors/simple_selectors.hpp"
#include "collections/attribute/references.hpp"
#include "css/rule_visitors.hpp"
#include "css/style_sheet.hpp"
#include "parse/parser.hpp"
#include "parse/text_map.hpp"

namespace zuph::optimiser {
namespace {

using ast::Attr;
using ast::AttrId;
using ast::Element;

// With the delimiter `__`, a given `p` makes `p__` and the default makes `prefix__`. `field0` is
// ignored unless the type is `Prefix`.
std::string generate_prefix(const PrefixIds& options) {
  const bool is_given = options.prefix.type == PrefixGenerator::Type::Prefix;
  return (is_given ? options.prefix.field0 : "prefix") + options.delim;
}

// Goes by the spelling alone, for attributes that `id()` does not report as the known one.
bool is_written_as(const Attr& attr, std::string_view name) {
  return attr.name.local_name() == name && attr.name.prefix().value().empty();
}

/// The kinds of name that text which cannot be rewritten may mention.
struct FixedNames {
  bool ids = false;
  bool classes = false;
};

/// Such text is CSS out of sight, a selector such as `[id^=a]` or `[href="#a"]`, or an animation.
FixedNames find_fixed_names(ast::Context& context) {
  const ast::Sheets& sheets = context.sheets();
  return {.ids = sheets.mentions_attribute("id") || sheets.mentions_attribute("href"),
          .classes =
              sheets.mentions_attribute("class") || context.animations().animates(AttrId::Class)};
}

class Prefixer {
 public:
  // One mention in fixed text switches off the whole kind, since that text would no longer match
  // the new names. Ids and classes are switched off separately.
  Prefixer(const PrefixIds& options, FixedNames fixed, ast::Context& context)
      : prefix_(generate_prefix(options)),
        arena_(context.arena()),
        references_(context.references()),
        prefixes_ids_(options.prefix_ids && !fixed.ids),
        prefixes_classes_(options.prefix_class_names && !fixed.classes) {}

  void run(const ast::Node& root) {
    // This walk has to finish before the first rename. A reference may come before the element
    // that makes its name taken, and names already prefixed would be noted as taken themselves.
    for (const Element element : root.descendants()) note_taken_names(element);
    for (const Element element : root.descendants()) {
      for (Attr& attr : element.attributes()) prefix_attribute(attr);
      for (const ast::Node& child : element.children()) {
        if (css::StyleSheet* sheet = child.style_sheet()) prefix_rules(sheet->rules);
      }
    }
  }

 private:
  /// Beside an element that is called `p__a` already, `a` must stay `a`.
  void note_taken_names(Element element) {
    // With the prefix `p__`, the name `p__a` puts `a` into the set, and `b` adds nothing.
    const auto note = [this](parse::TextSet& taken, std::string_view name) {
      if (name.starts_with(prefix_)) taken.insert(name.substr(prefix_.size()));
    };
    note(taken_ids_, ast::selectable_id(element));
    visit_selectable_classes(element, [&](std::string_view name) { note(taken_classes_, name); });
  }

  // A name that has the prefix already is left alone, so a second run with the same options does
  // not give `p__p__a`. Pinned ids keep their names as well.
  bool renames_id(std::string_view id) const {
    return prefixes_ids_ && !id.starts_with(prefix_) && !taken_ids_.contains(id) &&
           !references_.is_pinned(id);
  }

  bool renames_class(std::string_view name) const {
    return prefixes_classes_ && !name.starts_with(prefix_) && !taken_classes_.contains(name);
  }

  std::string_view prefixed(std::string_view name) const {
    return arena_.keep(prefix_ + std::string(name));
  }

  void prefix_id(std::string_view& id) const {
    if (renames_id(id)) id = prefixed(id);
  }

  void prefix_class(std::string_view& name) const {
    if (renames_class(name)) name = prefixed(name);
  }

  // The decision is made on the id that `local_id` returns, but the new text keeps the URL's own
  // spelling after the `#`: `#a` becomes `#p__a`.
  void prefix_url(css::Url& url) const {
    const auto id = ast::local_id(url.text, arena_);
    if (id && renames_id(*id)) url.text = arena_.keep(('#' + prefix_).append(url.text.substr(1)));
  }

  /// Selectors match a `class` that is held as raw text too.
  void prefix_class_text(std::string_view& text) const {
    // The words are joined again with single spaces, so `a  p__b` becomes `p__a p__b`.
    std::string result;
    for (parse::Parser words(text); !words.at_end(); words.skip_whitespace()) {
      const std::string_view name = words.skip_until_whitespace();
      // Leading whitespace yields an empty word first.
      if (name.empty()) continue;
      if (!result.empty()) result += ' ';
      if (renames_class(name)) result += prefix_;
      result += name;
    }
    text = arena_.keep(result);
  }

  // The names that an element bears are handled before the references, which can sit in any other
  // parsed attribute, either as bare ids or inside `url()`.
  void prefix_attribute(Attr& attr) const {
    if (attr.id() == AttrId::Id || is_written_as(attr, "id")) {
      if (std::string_view* id = attr.text()) prefix_id(*id);
    } else if (attr.id() == AttrId::Class || is_written_as(attr, "class")) {
      if (auto* names = attr.get<collections::TextList>()) {
        for (std::string_view& name : *names) prefix_class(name);
      } else if (std::string_view* text = attr.text(); text && prefixes_classes_) {
        // Without the test of `prefixes_classes_`, the text would have its whitespace rewritten
        // even where no class may be renamed.
        prefix_class_text(*text);
      }
    } else if (!attr.is_unparsed()) {
      visit_id_references(attr, [this](std::string_view& id) { prefix_id(id); });
      visit_urls(attr, arena_, [this](css::Url& url) { prefix_url(url); });
    }
  }

  // Selectors must follow the attributes, or `#a` and `.b` would stop matching the renamed
  // elements.
  void prefix_rules(css::RuleList& rules) const {
    css::visit_selectors(rules, [this](css::Selector& selector) {
      css::visit_components(selector, [this](css::Component& component) {
        if (auto* id = std::get_if<css::IdSelector>(&component)) prefix_id(id->name);
        if (auto* name = std::get_if<css::ClassSelector>(&component)) prefix_class(name->name);
      });
    });
    css::visit_urls(rules, arena_, [this](css::Url& url) { prefix_url(url); });
  }

  std::string prefix_;
  parse::Arena& arena_;
  const ast::References& references_;
  bool prefixes_ids_;
  bool prefixes_classes_;
  parse::TextSet taken_ids_;
  parse::TextSet taken_classes_;
};

}  // namespace

JobResult run(const PrefixIds& options, ast::Context& context) {
  if (options.prefix.type != PrefixGenerator::Type::None &&
      (options.prefix_ids || options.prefix_class_names)) {
    Prefixer(options, find_fixed_names(context), context).run(context.root());
  }
  return {};
}

}  // namespace zuph::optimiser
