/*
 * Maps written names to ids, and makes a record only where the constant ones cannot serve. The
 * tables expand `elements.inc` as the enum does, so a name's position is its id.
 */
#include "collections/element/element_name.hpp"

#include "parse/arena.hpp"
#include "parse/name_table.hpp"

namespace zuph::collections {
namespace {

constexpr parse::NameTable<kElementCount> kLocalNames({
#define ZUPH_ELEMENT(id, local) local,
#include "collections/element/elements.inc"
#undef ZUPH_ELEMENT
});

}  // namespace

constexpr std::array<QualName, kElementCount + 1> ElementName::kRecords = {{
#define ZUPH_ELEMENT(id, local) {Prefix::SVG, local},
#include "collections/element/elements.inc"
#undef ZUPH_ELEMENT
    {Prefix::SVG, ""},
}};

ElementId ElementName::resolve(const Prefix& prefix, Atom local) {
  if (prefix.ns() != Namespace::SVG) return ElementId::Unknown;
  // A name that is not found gives `kElementCount`, the value of `Unknown`.
  return static_cast<ElementId>(kLocalNames.find(local).value_or(kElementCount));
}

ElementName ElementName::make(const Prefix& prefix, Atom local, parse::Arena& arena) {
  const ElementId id = resolve(prefix, local);
  // `svg:rect` is known but aliased, so it needs a record that keeps its prefix.
  if (id != ElementId::Unknown && prefix != Prefix::Aliased) return id;
  return {id, arena.make<QualName>(prefix, local)};
}

}  // namespace zuph::collections
