#include "optimiser/jobs/sort_attrs.hpp"

#include <algorithm>
#include <span>

#include "ast/context.hpp"

namespace zuph::optimiser {
namespace {

using collections::Namespace;
using Order = std::span<const std::string_view>;

constexpr std::string_view kDefaultOrder[] = {"id",   "width",  "height", "x",  "x1",    "x2",
                                              "y",    "y1",     "y2",     "cx", "cy",    "r",
                                              "fill", "stroke", "marker", "d",  "points"};

/// In the order in which they are written.
enum class Rank : std::uint8_t { DefaultNamespace, Declaration, Prefixed, Plain };

/// An attribute's place in the order, worked out once.
struct Key {
  Rank rank;
  std::size_t position;
  const collections::QualName* name;
  /// Where the attribute is now.
  std::size_t source;

  bool operator<(const Key& other) const {
    if (rank != other.rank) return rank < other.rank;
    if (position != other.position) return position < other.position;
    const std::strong_ordering by_name = name->cmp(*other.name);
    return std::is_eq(by_name) ? source < other.source : std::is_lt(by_name);
  }
};

class Sorter {
 public:
  Sorter(Order order, bool declarations_first)
      : order_(order), declarations_first_(declarations_first) {}

  /// With `declarations_only`, the other attributes keep their order behind the declarations.
  void sort(ast::Element element, bool declarations_only) {
    const std::span<const ast::Attr> attributes = element.attributes();
    keys_.clear();
    keys_.reserve(attributes.size());
    for (const ast::Attr& attr : attributes) {
      const collections::QualName& name = attr.name.qual_name();
      Rank rank = rank_of(name);
      if (declarations_only) {
        if (rank == Rank::Prefixed) rank = Rank::Plain;
        keys_.push_back({rank, keys_.size(), &name, keys_.size()});
        continue;
      }
      keys_.push_back({rank, position_of(name.local), &name, keys_.size()});
    }
    std::sort(keys_.begin(), keys_.end());
    std::size_t first_moved = 0;
    while (first_moved < keys_.size() && keys_[first_moved].source == first_moved) ++first_moved;
    if (first_moved == keys_.size()) return;
    sources_.resize(keys_.size());
    std::ranges::transform(keys_, sources_.begin(), &Key::source);
    // Out of front mode the order puts declarations among the others, which reading then puts
    // first again: what is written is not read back as it was, but sorted again it is.
    if (declarations_first_) {
      element.reorder_attributes(sources_);
    } else {
      element.reorder_attributes_as_given(sources_);
    }
  }

 private:
  Rank rank_of(const collections::QualName& name) const {
    // One under a prefix bound to SVG's namespace is another attribute, but it sorts after its
    // plain namesake: resvg reads the first of the two as the plain one.
    if (name.prefix.value().empty() || name.prefix.ns_eq(Namespace::SVG)) {
      return declarations_first_ && name.local == "xmlns" ? Rank::DefaultNamespace : Rank::Plain;
    }
    return declarations_first_ && name.prefix.ns_eq(Namespace::XMLNS) ? Rank::Declaration
                                                                      : Rank::Prefixed;
  }

  /// `stroke-width` stands where `stroke` does, and a name that is not listed after all that are.
  std::size_t position_of(std::string_view local) const {
    const std::string_view part = local.substr(0, local.find('-'));
    return static_cast<std::size_t>(std::ranges::find(order_, part) - order_.begin());
  }

  Order order_;
  bool declarations_first_;
  std::vector<Key> keys_;
  std::vector<std::size_t> sources_;
};

/// librsvg ignores every attribute after one whose value it refuses, so that `fx="" fy=".4"` loses
/// the `fy` that `fy=".4" fx=""` keeps: an element with a known attribute whose value is held as
/// written keeps its order, but for its declarations, which still go first, where reading puts
/// them.
bool holds_value_as_written(const ast::Element element) {
  return std::ranges::any_of(element.attributes(), [](const ast::Attr& attr) {
    return attr.is_unparsed() && attr.id() != collections::AttrId::Unknown;
  });
}

}  // namespace

JobResult run(const SortAttrs& options, ast::Context& context) {
  std::vector<std::string_view> configured;
  if (options.order) configured.assign(options.order->begin(), options.order->end());
  Sorter sorter(options.order ? Order(configured) : Order(kDefaultOrder),
                options.xmlns_order.value_or(XMLNSOrder::Front) == XMLNSOrder::Front);
  for (const ast::Element element : context.root().descendants()) {
    if (element.attributes().size() > 1) sorter.sort(element, holds_value_as_written(element));
  }
  return {};
}

}  // namespace zuph::optimiser
