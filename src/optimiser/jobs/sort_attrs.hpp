#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Where namespace declarations go.
enum class XMLNSOrder {
  /// Among the other attributes: `xmlns:p` with the prefixed ones, `xmlns` with the plain ones. A
  /// reader puts them first again, so the text read back is not written as it was, but sorted again
  /// it is.
  Alphabetical,
  /// Before the others: `xmlns` first, then the other declarations in the order of the rest.
  Front,
  Napi,  ///< Acts as `Alphabetical`.
};

constexpr Enumeration<3> describe(XMLNSOrder) {
  return {"XMLNSOrder", {"Alphabetical", "Front", "Napi"}};
}

/// Puts attributes into one order, which compresses better.
struct SortAttrs {
  static constexpr std::string_view kName = "SortAttrs";

  /// The names that come first, in this order. Unset: the built-in list.
  std::optional<std::vector<std::string>> order;
  /// Where namespace declarations go. Unset: `Front`.
  std::optional<XMLNSOrder> xmlns_order;

  static void describe(auto& record, auto&& member) {
    member("order", record.order);
    member("xmlnsOrder", record.xmlns_order);
  }
};

JobResult run(const SortAttrs& options, ast::Context& context);

}  // namespace zuph::optimiser
