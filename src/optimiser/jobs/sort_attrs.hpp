#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Where namespace declarations go. They stand before the other attributes in every order, as a
/// reader puts them there.
enum class XMLNSOrder {
  Alphabetical,  ///< Ordered among themselves as the prefixed attributes are, `xmlns` last.
  Front,         ///< `xmlns` first, then the other declarations in the order of the rest.
  Napi,          ///< Acts as `Alphabetical`.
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
