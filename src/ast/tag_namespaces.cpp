#include "ast/tag_namespaces.hpp"

#include <algorithm>
#include <string>

#include "parse/arena.hpp"

namespace zuph::ast {
namespace {

using collections::Namespace;
using collections::Prefix;

// An imported name shares its URI with its declaration, which spares reading a long one.
bool same_uri(std::string_view a, std::string_view b) {
  return a.size() == b.size() && (a.data() == b.data() || a == b);
}

}  // namespace

std::string_view TagNamespaces::start(Element element) {
  declares_ = bind_declarations(element);
  const ElementName& name = element.name();
  std::string_view prefix = usable_prefix(name.prefix());
  if (!prefix.empty() && same_uri(scope_.uri_of({}), name.prefix().ns().uri())) prefix = {};
  if (!svg_by_default_) {
    svg_by_default_ =
        prefix.empty() && scope_.uri_of({}).empty() && name.prefix().ns() == Namespace::SVG;
  }
  added_.clear();
  own_prefix_ = prefix;
  declare_if_needed(prefix, name.prefix().ns(), 0);

  // Prefixes are chosen before anything is written, as that may declare one, which then stands
  // among the declarations as the import puts it.
  prefixes_.clear();
  renames_attribute_ = false;
  for (const Attr& attr : element.attributes()) {
    if (!declares_ || !NamespaceDeclaration::from(attr)) {
      prefixes_.push_back(attribute_prefix(attr, prefixes_.size() + 1));
      renames_attribute_ |= prefixes_.back() != attr.name.prefix().value();
    }
  }
  if (!added_.empty()) note_first_uses();
  return prefix;
}

void TagNamespaces::note_first_uses() {
  first_uses_.clear();
  for (std::size_t at = 0; at < prefixes_.size(); ++at) {
    if (!prefixes_[at].empty()) first_uses_.emplace_back(prefixes_[at], at + 1);
  }
  std::ranges::stable_sort(first_uses_, {}, &FirstUse::first);
}

std::size_t TagNamespaces::first_use_of(const Attr& declaration) const {
  const std::string_view prefix = NamespaceDeclaration::from(declaration)->prefix;
  if (prefix == own_prefix_) return 0;
  if (prefix.empty()) return kUnused;
  const auto found = std::ranges::lower_bound(first_uses_, prefix, {}, &FirstUse::first);
  return found != first_uses_.end() && found->first == prefix ? found->second : kUnused;
}

bool TagNamespaces::is_written(const Attr& declaration) const {
  return std::ranges::find(unwritten_, &declaration) == unwritten_.end();
}

bool TagNamespaces::bind_declarations(Element element) {
  bool declares = false;
  unwritten_.clear();
  for (const Attr& attr : element.attributes()) {
    const auto declaration = NamespaceDeclaration::from(attr);
    if (!declaration) continue;
    declares = true;
    // A caller can set a declaration that XML forbids, such as `xmlns:p=""`.
    if (xml::binding_fault(declaration->prefix, declaration->uri)) {
      unwritten_.push_back(&attr);
      continue;
    }
    // Whoever sets the `xmlns` of an unprefixed element means it, for the content as well.
    const Prefix& own = element.name().prefix();
    const bool rehomes = declaration->prefix.empty() && own.value().empty();
    const std::string_view uri = rehomes ? own.ns().uri() : declaration->uri;
    // One that repeats the binding in scope says nothing, and the import drops it, as it would
    // on a copy of the root element: so does the writer.
    if (same_uri(scope_.uri_of(declaration->prefix), uri) && same_uri(uri, declaration->uri)) {
      unwritten_.push_back(&attr);
      continue;
    }
    scope_.bind(declaration->prefix, uri);
  }
  return declares;
}

std::string_view TagNamespaces::attribute_prefix(const Attr& attr, std::size_t use) {
  const Prefix& written = attr.name.prefix();
  if (written.value().empty() || written == Prefix::XMLNS) return written.value();
  const std::string_view prefix = usable_prefix(written);
  declare_if_needed(prefix, written.ns(), use);
  return prefix;
}

// Rebinding a prefix that has come to mean something else would change the tag's other names.
std::string_view TagNamespaces::usable_prefix(const Prefix& prefix) {
  if (prefix.value().empty()) return {};
  const std::string_view bound = scope_.uri_of(prefix.value());
  if (bound.empty() || same_uri(bound, prefix.ns().uri())) return prefix.value();
  // A name of `urn:a` made with `p` is written `q:` in `<a xmlns:p="urn:b" xmlns:q="urn:a">`:
  // inventing a prefix would declare the namespace once more for each name.
  if (const std::string_view other = scope_.prefix_of(prefix.ns().uri()); !other.empty()) {
    return other;
  }
  return invent_prefix();
}

std::string_view TagNamespaces::invent_prefix() {
  std::string& invented = invented_prefixes_.emplace_front();
  do {
    invented = "ns" + std::to_string(++invented_count_);
  } while (!scope_.uri_of(invented).empty());
  if (!keep_in_) return invented;
  const std::string_view kept = keep_in_->keep(invented);
  invented_prefixes_.pop_front();
  return kept;
}

void TagNamespaces::declare_if_needed(std::string_view prefix, const Namespace& ns,
                                      std::size_t use) {
  const std::string_view bound = scope_.uri_of(prefix);
  if (same_uri(bound, ns.uri())) return;
  // SVG without `xmlns` is how it is inlined in HTML, and the import reads it so in a document
  // whose root is written so. In any other, such a name would be in no namespace.
  if (prefix.empty() && bound.empty() && ns == Namespace::SVG && *svg_by_default_) return;
  if (xml::binding_fault(prefix, ns.uri())) return;
  scope_.bind(prefix, ns.uri());
  added_.push_back({prefix, ns.uri(), use});
}

namespace {

// The import makes a name of its namespace, the prefix that it is written with, and its local
// name: written under another prefix, it is another record, Aliased or not.
std::optional<Prefix> as_written(const Prefix& prefix, std::string_view written) {
  if (written == prefix.value()) return std::nullopt;
  return Prefix(prefix.ns(), written);
}

// Recurses once a level, and the import bounds the depth.
void name_below(Element element, TagNamespaces& namespaces, parse::Arena& arena) {
  const xml::Scope::Mark mark = namespaces.mark();
  const ElementName& name = element.name();
  if (const auto prefix = as_written(name.prefix(), namespaces.start(element))) {
    element.rename(ElementName::make(*prefix, name.local_name(), arena));
  }
  if (namespaces.differs_from_tree()) {
    Attributes written;
    namespaces.for_each_written(
        element,
        [&](const Attr& attr, std::string_view prefix) {
          Attr& kept = written.emplace_back(attr);
          if (const auto renamed = as_written(attr.name.prefix(), prefix)) {
            kept.name = AttrName::make(element.id(), *renamed, attr.name.local_name(), arena);
          }
        },
        [&](const TagNamespaces::Added& added) {
          if (!added.uri.empty()) {
            written.push_back(NamespaceDeclaration{added.prefix, added.uri}.to_attr(arena));
          }
        });
    element.replace_attributes(std::move(written));
  }
  for (const Element child : element.child_elements()) name_below(child, namespaces, arena);
  namespaces.restore(mark);
}

}  // namespace

void name_as_written(Node& top, parse::Arena& arena) {
  TagNamespaces namespaces(&arena);
  for (const Element element : top.child_elements()) name_below(element, namespaces, arena);
}

}  // namespace zuph::ast
