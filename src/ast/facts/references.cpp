/*
 * Answers what refers to an id from one walk over the document. A reference adds a bit for the
 * kind of place where it stands to a map keyed by id; the ids that elements hold, the `use` links
 * and the link roles are gathered on the same walk. If there was a `use`, a second pass marks the
 * elements that one may draw. The queries read these results, which do not follow later edits of
 * the tree.
 */
#include "ast/facts/references.hpp"

#include <string>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "ast/facts/animations.hpp"
#include "ast/facts/link_roles.hpp"
#include "ast/facts/raw_references.hpp"
#include "ast/facts/scripts.hpp"
#include "ast/facts/sheets.hpp"
#include "collections/attribute/references.hpp"
#include "css/rule_visitors.hpp"
#include "css/style_sheet.hpp"
#include "parse/characters.hpp"
#include "parse/text_map.hpp"

namespace zuph::ast {
namespace {

bool is_utf8(std::string_view text) {
  while (!text.empty()) {
    const parse::Decoded first = parse::decode(text);
    if (first.character == parse::kInvalidCharacter) return false;
    text.remove_prefix(first.size);
  }
  return true;
}

std::string_view percent_decoded(std::string_view text, parse::Arena& arena) {
  if (text.find('%') == std::string_view::npos) return text;
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Two hex digits must follow the sign: `%41` becomes `A`, while the `%` of `50%` stays as it
    // is.
    if (text[i] == '%' && i + 2 < text.size() && parse::hex_value(text[i + 1]) >= 0 &&
        parse::hex_value(text[i + 2]) >= 0) {
      decoded +=
          static_cast<char>(parse::hex_value(text[i + 1]) * 16 + parse::hex_value(text[i + 2]));
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  // Bytes that make no valid UTF-8 leave the whole text undecoded: `%FF` stays `%FF`.
  return is_utf8(decoded) ? arena.keep(decoded) : text;
}

bool is_animation_value(AttrId id) {
  return id == AttrId::To || id == AttrId::From || id == AttrId::By || id == AttrId::ValuesAnimate;
}

}  // namespace

std::optional<std::string_view> local_id(std::string_view url, parse::Arena& arena) {
  if (!url.starts_with('#')) return std::nullopt;
  return percent_decoded(url.substr(1), arena);
}

std::optional<std::string_view> linked_id(Element element, parse::Arena& arena) {
  const Attr* link = element.find_local("href");
  if (!link) link = element.find_named(AttrId::XLinkHref);
  // Blanks around the link are dropped before the `#` is looked for, so a link written with a
  // space in front still names its id.
  return link && link->text() ? local_id(parse::trim_ascii(*link->text()), arena) : std::nullopt;
}

// Does the work of `References`: the constructor fills the maps, and the public queries only read
// them.
class References::Index {
 public:
  explicit Index(Document& document) : arena_(document.arena()) {
    const Node& root = document.root();
    for (const Node* node = &root; node; node = node->next_within(root)) read(*node);
    // Must come after the walk, as it needs all of `places_`: a `use` may stand before its target
    // or after it, and so may an animation of its link.
    if (has_use_) mark_reused(document);
  }

  Places places_of(std::string_view id) const {
    const auto found = places_.find(id);
    return found == places_.end() ? 0 : found->second;
  }

  const LinkRoles& link_roles() const { return link_roles_; }

  // The span points into `uses_`, which is not changed after construction, so it lasts as long as
  // the index.
  std::span<const Element> uses_of(std::string_view id) const {
    const auto found = uses_.find(id);
    if (found == uses_.end()) return {};
    return {found->second.data(), found->second.size()};
  }

  bool is_held(std::string_view id) const { return holders_.contains(id); }
  // Few documents repeat an id, and the question is asked of every id that a job may remove.
  bool is_held_twice(std::string_view id) const {
    return !held_twice_.empty() && held_twice_.contains(id);
  }
  bool is_pinned(std::string_view id) const {
    return (places_of(id) & kInRawText) != 0 || is_held_twice(id);
  }

  // A node whose id lies past the end of `reused_` was not there when the marks were set. The loop
  // climbs to the nearest ancestor that was and takes its answer.
  bool is_reused(const Node* node) const {
    if (!has_use_) return false;
    while (node && node->id() >= reused_.size()) node = node->parent();
    return node && reused_[node->id()];
  }

 private:
  void read(const Node& node) {
    if (const auto element = node.element()) {
      // Animating the link of a `<use>` makes a target of whatever the values name.
      if (element->is(ElementId::Use)) read_use(*element);
      if (is_animation(*element) && animated_name(*element) == "href") animates_link_ = true;
      for (const Attr& attr : element->attributes()) read(*element, attr);
      link_roles_.read(*element, arena_);
      const auto id = element->text_of(AttrId::Id);
      // The second insert of an id fails, which is how a repeated id gets into `held_twice_`.
      if (id && !holders_.insert(*id).second) held_twice_.insert(*id);
    } else if (const css::StyleSheet* sheet = node.style_sheet()) {
      css::read_urls(sheet->rules, arena_, [this](const css::Url& url) { add(url, kInSheet); });
    } else if (node.is(NodeKind::ProcessingInstruction) ||
               (node.is(NodeKind::Text) && holds_source(*node.parent()))) {
      pin(node.text());
    }
  }

  void read_use(Element use) {
    has_use_ = true;
    if (const auto id = linked_id(use, arena_)) uses_[*id].push_back(use);
  }

  // Text counts as source only directly inside a style or script element; a `#` in the text that a
  // drawing shows names nothing.
  static bool holds_source(const Node& parent) {
    const auto element = parent.element();
    return element && (is_style_element(*element) || is_script_element(*element));
  }

  void read(Element element, const Attr& attr) {
    if (attr.is_unparsed()) {
      read_raw_references(attr, arena_, [this](std::string_view id) { places_[id] |= kInRawText; });
      // The raw reading stops at a quote, so it finds only `a` in `#a'b`. Read as one URL, the
      // same link gives `a'b` too.
      if (attr.name.local_name() == "href") add({*attr.text()}, kInRawText);
    } else if (is_animation_value(attr.id())) {
      // The values are searched like raw text, so the ids in them become pinned. `may_be_used`
      // relies on that when an animation sets a link.
      pin(arena_.keep(attr.to_value_string()));
    } else {
      const bool is_link = attr.id() == AttrId::Href || attr.id() == AttrId::XLinkHref;
      // `kByUse` stands in place of `kInValue` here, not beside it, so a question about any
      // reference has to ask for both bits.
      const Places place = is_link && element.is(ElementId::Use) ? kByUse : kInValue;
      read_urls(attr, arena_, [&](const css::Url& url) { add(url, place); });
      read_id_references(attr, [this](std::string_view id) { places_[id] |= kInValue; });
    }
  }

  void add(const css::Url& url, Places place) {
    const std::string_view trimmed = parse::trim_ascii(url.text);
    const auto id = local_id(trimmed, arena_);
    if (!id) return;
    // A browser follows `href=" #a"`, but no job takes it for a local reference.
    if (trimmed.size() != url.text.size()) place |= kInRawText;
    places_[*id] |= place;
    // Decoding has shortened the id, so the written form is noted as well: `#a%62` notes both `ab`
    // and `a%62`.
    if (id->size() != trimmed.size() - 1) places_[trimmed.substr(1)] |= place;
  }

  void pin(std::string_view text) {
    read_raw_references(text, arena_, [this](std::string_view id) { places_[id] |= kInRawText; });
  }

  /// Whether a `<use>` may draw the id's element: one names it, or one's animated link may name
  /// any id that cannot be told apart.
  bool may_be_used(std::string_view id) const {
    return (places_of(id) & kByUse) != 0 || (animates_link_ && is_pinned(id));
  }

  void mark_reused(const Document& document) {
    // Node ids are the indexes, so there is a place for each node, though the loop marks elements
    // alone.
    reused_.resize(document.node_count());
    for (const Element element : document.root().descendants()) {
      const auto id = element.text_of(AttrId::Id);
      // Document order puts a parent before its children, so its mark is final when a child copies
      // it. One `use` of a group thus marks every element inside the group.
      reused_[element.node().id()] =
          reused_[element.node().parent()->id()] || (id && may_be_used(*id));
    }
  }

  parse::Arena& arena_;
  // The bits add up: 9 stands for an id that a `use` (8) and a typed value (1) name.
  parse::TextMap<Places> places_;
  /// The ids of the elements read so far.
  parse::TextSet holders_;
  /// The ids that more than one element holds.
  parse::TextSet held_twice_;
  // Leaves out `kText`, so `is_tref_source` must not be asked of this one.
  LinkRoles link_roles_{LinkRoles::kOutline | LinkRoles::kTemplate};
  /// The `<use>` elements that link to each id, in document order.
  parse::TextMap<boost::container::small_vector<Element, 1>> uses_;
  bool has_use_ = false;
  /// Whether an animation sets a link, which may make a `<use>` of any id.
  bool animates_link_ = false;
  /// By node id.
  std::vector<bool> reused_;
};

References::References(Document& document) : index_(std::make_unique<Index>(document)) {}

References::~References() = default;

bool References::is_referenced(Element element) const {
  const auto id = element.text_of(AttrId::Id);
  return id && is_referenced(*id);
}

bool References::is_reused(Element element) const { return index_->is_reused(&element.node()); }

bool References::is_held(std::string_view id) const { return index_->is_held(id); }

bool References::is_held_twice(std::string_view id) const { return index_->is_held_twice(id); }

bool References::is_pinned(std::string_view id) const { return index_->is_pinned(id); }

std::span<const Element> References::uses_of(std::string_view id) const {
  return index_->uses_of(id);
}

bool References::is_outline_target(std::string_view id) const {
  return index_->link_roles().is_outline_target(id);
}

bool References::is_pattern_template(std::string_view id) const {
  return index_->link_roles().is_pattern_template(id);
}

// One shared bit is enough, so a mask of several places asks whether the id is in at least one of
// them.
bool References::has(std::string_view id, Places places) const {
  return (index_->places_of(id) & places) != 0;
}

}  // namespace zuph::ast
