/*
 * Keeps the namespace bindings of a walk as two tables of interned texts, joined by index, and a
 * log that undoes them. `bind` logs a prefix's former URI before it sets the new one, and
 * `restore` plays the log back to a mark. `bind` does not consult `binding_fault`, so a caller
 * that wants the rules kept has to ask that first.
 */
#include "xml/scope.hpp"

#include <algorithm>
#include <ranges>

namespace zuph::xml {

// `xml` with its own URI passes, and so does an empty prefix with an empty URI.
std::optional<BindingFault> binding_fault(std::string_view prefix, std::string_view uri) {
  if (uri == kXmlnsUri) return BindingFault::XmlnsUri;
  if (prefix == "xmlns") return BindingFault::XmlnsPrefix;
  if (prefix == "xml" && uri != kXmlUri) return BindingFault::XmlPrefixRebound;
  if (prefix != "xml" && uri == kXmlUri) return BindingFault::XmlUriRebound;
  if (!prefix.empty() && uri.empty()) return BindingFault::EmptyUri;
  return std::nullopt;
}

Scope::Index Scope::Table::find(std::string_view text) const {
  const auto few = static_cast<Index>(std::min(entries_.size(), kFew));
  for (Index index = 0; index < few; ++index) {
    if (entries_[index].text == text) return index;
  }
  if (beyond_few_.empty()) return kNone;
  const auto found = beyond_few_.find(text);
  return found == beyond_few_.end() ? kNone : found->second;
}

Scope::Index Scope::Table::intern(std::string_view text) {
  if (const Index known = find(text); known != kNone) return known;
  const auto index = static_cast<Index>(entries_.size());
  entries_.push_back({text});
  // Entry 16 is the first to be hashed, as `find` scans 0 to 15 itself.
  if (index >= kFew) beyond_few_.emplace(text, index);
  return index;
}

Scope::Scope() { bind("xml", kXmlUri); }

void Scope::restore(Mark mark) {
  // Newest first, so a prefix bound twice since the mark ends with the URI it had before both.
  for (; undo_.size() > mark; undo_.pop_back()) {
    const Undo& undo = undo_.back();
    prefixes_[undo.prefix].partner = undo.previous_uri;
  }
}

void Scope::bind(std::string_view prefix, std::string_view uri) {
  const Index prefix_index = prefixes_.intern(prefix);
  const Index uri_index = uris_.intern(uri);
  undo_.push_back({prefix_index, prefixes_[prefix_index].partner});
  prefixes_[prefix_index].partner = uri_index;
}

std::string_view Scope::uri_of(std::string_view prefix) const {
  const Index index = prefixes_.find(prefix);
  if (index == kNone || prefixes_[index].partner == kNone) return {};
  return uris_[prefixes_[index].partner].text;
}

std::string_view Scope::prefix_of(std::string_view uri) const {
  const Index uri_index = uris_.find(uri);
  if (uri_index == kNone) return {};
  for (const Undo& undo : std::ranges::reverse_view(undo_)) {
    const Table::Entry& prefix = prefixes_[undo.prefix];
    // Passes over prefixes rebound since: after p=u, q=u, q=v, the URI u gives p.
    if (prefix.partner == uri_index && !prefix.text.empty()) return prefix.text;
  }
  return {};
}

}  // namespace zuph::xml
