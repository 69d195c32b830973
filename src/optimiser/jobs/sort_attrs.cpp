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

  void sort(ast::Attributes& attributes) {
    keys_.clear();
    keys_.reserve(attributes.size());
    for (const ast::Attr& attr : attributes) {
      const collections::QualName& name = attr.name.qual_name();
      keys_.push_back({rank_of(name), position_of(name.local), &name, keys_.size()});
    }
    std::sort(keys_.begin(), keys_.end());
    for (std::size_t start = 0; start < keys_.size(); ++start) {
      if (keys_[start].source != start) rotate_cycle(attributes, start);
    }
  }

 private:
  Rank rank_of(const collections::QualName& name) const {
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

  /// Moves each attribute of one cycle of the permutation once.
  void rotate_cycle(ast::Attributes& attributes, std::size_t start) {
    ast::Attr first = std::move(attributes[start]);
    std::size_t hole = start;
    while (keys_[hole].source != start) {
      attributes[hole] = std::move(attributes[keys_[hole].source]);
      const std::size_t next = std::exchange(keys_[hole].source, hole);
      hole = next;
    }
    attributes[hole] = std::move(first);
    keys_[hole].source = hole;
  }

  Order order_;
  bool declarations_first_;
  std::vector<Key> keys_;
};

/// librsvg ignores every attribute after one whose value it refuses, so that `fx="" fy=".4"` loses
/// the `fy` that `fy=".4" fx=""` keeps: an element with a known attribute whose value is held as
/// written keeps its order.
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
    if (element.attributes().size() > 1 && !holds_value_as_written(element)) {
      sorter.sort(element.attributes());
    }
  }
  return {};
}

}  // namespace zuph::optimiser
