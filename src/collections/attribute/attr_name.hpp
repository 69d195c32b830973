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
class AttrName : public Name<AttrId> {
 public:
  using Name::Name;

  /// A known attribute under its standard prefix.
  constexpr AttrName(AttrId id) : Name(id, &kRecords[index_of(id)]) {}

  /// What a written name means on `element`. A name that the element does not permit is
  /// `Unknown` there, as `x` is on `g`. Case matters.
  static AttrId resolve(ElementId element, const Prefix& prefix, Atom local);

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
