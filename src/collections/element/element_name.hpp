#pragma once

#include <array>

#include "collections/element/element_id.hpp"
#include "collections/name/name.hpp"

namespace zuph::parse {
class Arena;
}

namespace zuph::collections {

/// The name of an element: its id and its spelling, in two words.
class ElementName : public Name<ElementId> {
 public:
  using Name::Name;

  /// A known element, unprefixed.
  constexpr ElementName(ElementId id) : Name(id, &kRecords[index_of(id)]) {}

  /// The id of a written name: `Unknown` outside the SVG namespace. Case matters.
  static ElementId resolve(const Prefix& prefix, Atom local);

  /// Resolves a written name. An unknown or aliased one gets a record in `arena`; its texts are
  /// borrowed, not copied.
  static ElementName make(const Prefix& prefix, Atom local, parse::Arena& arena);

 private:
  static const std::array<QualName, kElementCount + 1> kRecords;
};

}  // namespace zuph::collections
