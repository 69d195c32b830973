#pragma once

#include <array>

#include "collections/attribute/attr_id.hpp"
#include "collections/element/element_id.hpp"
#include "collections/name/name.hpp"

namespace zuph::parse {
class Arena;
}

namespace zuph::collections {

/// The name of an attribute: its id and its spelling, in two words.
///
/// An attribute without a prefix is in no namespace, whatever the default one (XML Namespaces),
/// which the vocabulary's rows write as SVG's, `Prefix::SVG`. One under a prefix bound to SVG's
/// namespace is thus an attribute of its own, which SVG does not define: `svg:fill` is not `fill`.
class AttrName : public Name<AttrId> {
 public:
  using Name::Name;
  using Name::operator==;

  /// A known attribute under its standard prefix.
  constexpr AttrName(AttrId id) : Name(id, &kRecords[index_of(id)]) {}

  constexpr bool is_unprefixed() const { return prefix().value().empty(); }
  /// The URI of the attribute's namespace; empty for none.
  constexpr Atom namespace_uri() const { return is_unprefixed() ? Atom() : prefix().ns().uri(); }
  /// The same namespace and local name, whatever the ids and the prefix texts: what XML allows an
  /// element only one of.
  constexpr bool same_expanded_name(const AttrName& other) const {
    return local_name() == other.local_name() && is_unprefixed() == other.is_unprefixed() &&
           (is_unprefixed() || prefix().ns_eq(other.prefix().ns()));
  }
  /// The same meaning: the same known id, or unknown names with the same expanded name.
  constexpr bool operator==(const AttrName& other) const {
    return id() == other.id() && (!is_unknown() || same_expanded_name(other));
  }

  /// What a written name means on `element`. A name that the element does not permit is
  /// `Unknown` there, as `x` is on `g`. Case matters.
  static AttrId resolve(ElementId element, const Prefix& prefix, Atom local);
  /// The same for a name written without a prefix, which the import reads most.
  static AttrId resolve_unprefixed(ElementId element, Atom local);

  /// What a written name means among the members of `groups`. With `Presentation`, this finds
  /// the attribute of a CSS property.
  static AttrId from_groups(AttributeGroup groups, const Prefix& prefix, Atom local);

  /// Resolves a written name on `element`. An unknown or aliased one gets a record in `arena`;
  /// its texts are borrowed, not copied.
  static AttrName make(ElementId element, const Prefix& prefix, Atom local, parse::Arena& arena);

 private:
  static const std::array<QualName, kAttrCount + 1> kRecords;
};

}  // namespace zuph::collections
