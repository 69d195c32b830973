/*
 * Finds the URLs and ids that an attribute holds and lets a visitor read or rewrite them. The
 * content kind of the attribute comes first, because plain text alone does not tell whether it is
 * a URL or an id; other values are told apart by the type they hold. Reading goes through the
 * rewriting code, except for declaration blocks.
 */
#include "collections/attribute/references.hpp"

namespace zuph::collections {
namespace {

/// Visits a `Text`, or each item of a `TextList`.
template <class Visitor>
void visit_texts(Attr& attr, const Visitor& visitor) {
  if (auto* single = attr.get<Text>()) {
    visitor(single->text);
  } else if (auto* list = attr.get<TextList>()) {
    for (std::string_view& item : *list) visitor(item);
  }
}

/// Stores nothing unless the visitor changed it, so that readers can share this code.
void visit_url_text(std::string_view& text, css::UrlVisitor visitor) {
  css::Url url{text};
  visitor(url);
  if (url.text != text) text = url.text;
}

}  // namespace

void read_urls(const Attr& attr, parse::Arena& arena, css::UrlReader reader) {
  if (const auto* block = attr.get<css::DeclarationBlock>()) {
    css::read_urls(*block, arena, reader);
  } else {
    // The cast relies on a reader that changes no URL, for which `visit_url_text` and the colour
    // profile store nothing.
    visit_urls(const_cast<Attr&>(attr), arena, reader);
  }
}

void visit_urls(Attr& attr, parse::Arena& arena, css::UrlVisitor visitor) {
  if (content_type(attr.id()).kind == ContentKind::Url) {
    visit_texts(attr, [visitor](std::string_view& text) { visit_url_text(text, visitor); });
    return;
  }
  if (auto* profile = attr.get<ColorProfile>()) {
    // A bare fragment such as `#p` is itself the URL, with no `url()` around it to parse.
    if (profile->text.starts_with('#')) return visit_url_text(profile->text, visitor);
    return visit_urls(*profile, arena, visitor);
  }
  // Picks a `css::visit_urls` at compile time by what it accepts, first without the arena and then
  // with it. A type that fits neither is passed over silently, so a new kind of value with URLs
  // needs such an overload to be seen.
  const auto visit_kind = [&](auto& held) {
    using Kind = decltype(parse::unbox(held));
    if constexpr (requires(Kind kind) { css::visit_urls(kind, visitor); }) {
      css::visit_urls(parse::unbox(held), visitor);
    } else if constexpr (requires(Kind kind) { css::visit_urls(kind, arena, visitor); }) {
      css::visit_urls(parse::unbox(held), arena, visitor);
    }
  };
  std::visit(visit_kind, attr.value);
}

bool has_local_url(const Attr& attr, parse::Arena& arena) {
  bool found = false;
  // The visit goes on after a hit, so `found ||` keeps the earlier answer.
  read_urls(attr, arena, [&found](const css::Url& url) { found = found || url.is_local(); });
  return found;
}

void read_id_references(const Attr& attr, parse::FunctionRef<void(std::string_view)> reader) {
  // The reader takes its text by value, so it has no way to write through the cast.
  visit_id_references(const_cast<Attr&>(attr), reader);
}

void visit_id_references(Attr& attr, parse::FunctionRef<void(std::string_view&)> visitor) {
  if (content_type(attr.id()).kind == ContentKind::IdReference) {
    visit_texts(attr, visitor);
  } else if (auto* timings = attr.get<TimingValueList>()) {
    for (TimingValue& timing : *timings) {
      // A timing with no id names no element, so the visitor is not called for it.
      if (!timing.id.empty()) visitor(timing.id);
    }
  }
}

}  // namespace zuph::collections
