/*
 * Turns a written name into an id, using tables built at compile time. `kLocalNames` gives the
 * first id of a local name and `kCandidates` chains the others that share it. `first_permitted`
 * walks that chain until namespace and permission both fit, whether permission comes from an
 * element or from a set of groups.
 */
#include "collections/attribute/attr_name.hpp"

#include "collections/attribute/attr_table.hpp"
#include "collections/element/content_model.hpp"
#include "parse/arena.hpp"
#include "parse/name_table.hpp"

namespace zuph::collections {
namespace {

/// Finds the first id of a local name.
constexpr parse::NameTable kLocalNames(attr_column([](const AttrRow& row) { return row.local; }));

/// Links the ids that share a local name, in table order.
struct Candidate {
  Namespace::Kind ns = Namespace::Unknown;
  // `Unknown` ends the chain.
  AttrId next = AttrId::Unknown;
};

constexpr auto kCandidates = [] {
  auto candidates =
      attr_column([](const AttrRow& row) { return Candidate{Prefix(row.prefix).ns().kind()}; });
  for (const AttrRow& row : kAttrTable) {
    std::size_t last = *kLocalNames.find(row.local);
    // The first row of a name is the head of its chain and needs no link. A later one is appended
    // at the tail: if A, B and C share a name, B is linked from A, then C from B.
    if (last == index_of(row.id)) continue;
    while (candidates[last].next != AttrId::Unknown) last = index_of(candidates[last].next);
    candidates[last].next = row.id;
  }
  return candidates;
}();

/// The namespace of the rows that a prefix may name: those in no namespace stand as SVG's, which
/// no prefix can name.
Namespace::Kind rows_of(const Prefix& prefix) {
  const Namespace::Kind ns = prefix.ns().kind();
  // `svg:fill` thus gets `Unknown`, for which `first_permitted` finds nothing, while a bare `fill`
  // keeps the SVG rows.
  return ns == Namespace::SVG && !prefix.value().empty() ? Namespace::Unknown : ns;
}

template <typename Permitted>
AttrId first_permitted(Namespace::Kind ns, Atom local, Permitted permitted) {
  if (ns == Namespace::Unknown) return AttrId::Unknown;
  // A name missing from the table becomes `kAttrCount`, the index of `Unknown`, so the loop is
  // skipped.
  auto id = static_cast<AttrId>(kLocalNames.find(local).value_or(kAttrCount));
  while (id != AttrId::Unknown) {
    const Candidate& candidate = kCandidates[index_of(id)];
    if (candidate.ns == ns && permitted(id)) break;
    id = candidate.next;
  }
  return id;
}

AttrId permitted_on(ElementId element, Namespace::Kind ns, Atom local) {
  const AttrSet& permitted = permitted_attributes(element);
  return first_permitted(ns, local, [&](AttrId id) { return permitted.contains(id); });
}

}  // namespace

constexpr std::array<QualName, kAttrCount + 1> AttrName::kRecords =
    attr_column([](const AttrRow& row) { return QualName{row.prefix, row.local}; });

AttrId AttrName::resolve(ElementId element, const Prefix& prefix, Atom local) {
  return permitted_on(element, rows_of(prefix), local);
}

AttrId AttrName::resolve_unprefixed(ElementId element, Atom local) {
  // An unprefixed name always means the SVG rows, so `rows_of` isn't needed.
  return permitted_on(element, Namespace::SVG, local);
}

AttrId AttrName::from_groups(AttributeGroup groups, const Prefix& prefix, Atom local) {
  return first_permitted(rows_of(prefix), local, [&](AttrId id) { return in_group(id, groups); });
}

AttrName AttrName::make(ElementId element, const Prefix& prefix, Atom local, parse::Arena& arena) {
  const AttrId id = resolve(element, prefix, local);
  // A known name converts to the shared static record and allocates nothing. An aliased prefix
  // needs its own record, or the spelling in the document would be lost, and an unknown name has
  // no other place to keep its text.
  if (id != AttrId::Unknown && prefix != Prefix::Aliased) return id;
  return {id, arena.make<QualName>(prefix, local)};
}

}  // namespace zuph::collections
