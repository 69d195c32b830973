#pragma once

#include <cstdint>
#include <string_view>

#include "ast/element.hpp"
#include "parse/arena.hpp"
#include "parse/text_map.hpp"

namespace zuph::ast {

/// What a link takes of the element that it names, where that is more than a reference: the
/// outline of a shape, the template of a pattern or the text of an element. Each holder gathers
/// only the roles that it is asked about: `References` the outlines and templates with the rest,
/// the writer, which has no `References`, the texts alone.
class LinkRoles {
 public:
  using Roles = std::uint8_t;
  static constexpr Roles kOutline = 1;
  static constexpr Roles kTemplate = 2;
  static constexpr Roles kText = 4;

  explicit LinkRoles(Roles gathered) : gathered_(gathered) {}
  /// Those of every link under `root`.
  LinkRoles(const Node& root, Roles gathered);

  /// Notes the link of `element` if it takes one of the gathered roles from its target. Inline,
  /// as it is asked of every element and passes over nearly all.
  void read(Element element, parse::Arena& arena) {
    switch (element.id()) {
      case ElementId::Pattern: note(element, kTemplate, arena); break;
      case ElementId::TextPath:
      case ElementId::MPath: note(element, kOutline, arena); break;
      // Its children are read here, so that no element needs to ask for its parent.
      case ElementId::ClipPath:
        if (gathers(kOutline)) {
          for (const Element child : element.child_elements()) note(child, kOutline, arena);
        }
        break;
      case ElementId::TRef: note(element, kText, arena); break;
      default: break;
    }
  }

  /// Whether a `<textPath>`, an `<mpath>` or a child of a `<clipPath>` links to the id.
  bool is_outline_target(std::string_view id) const { return has(id, kOutline); }
  /// Whether a `<pattern>` takes the id's element as its template.
  bool is_pattern_template(std::string_view id) const { return has(id, kTemplate); }
  /// Whether a `<tref>` draws the text of the element.
  bool is_tref_source(Element element) const;

 private:
  bool gathers(Roles role) const { return (gathered_ & role) != 0; }
  void note(Element element, Roles role, parse::Arena& arena) {
    if (gathers(role)) note_link(element, role, arena);
  }
  void note_link(Element element, Roles role, parse::Arena& arena);
  /// Asked only of a role that is gathered.
  bool has(std::string_view id, Roles role) const;

  parse::TextMap<Roles> roles_;
  Roles gathered_;
};

}  // namespace zuph::ast
