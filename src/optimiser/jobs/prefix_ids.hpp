#pragma once

#include <string>
#include <string_view>

#include "optimiser/job.hpp"

namespace zuph::optimiser {

/// Where the prefix comes from.
struct PrefixGenerator {
  enum class Type {
    Prefix,   ///< The text in `field0`, then the delimiter.
    None,     ///< No prefix at all.
    Default,  ///< "prefix", then the delimiter.
  };

  Type type = Type::Default;
  std::string field0;
};

constexpr Enumeration<3> describe(PrefixGenerator::Type) {
  return {"PrefixGenerator", {"Prefix", "None", "Default"}};
}

/// Prefixes ids and classes, so that several drawings can share one page.
struct PrefixIds {
  static constexpr std::string_view kName = "PrefixIds";

  /// What goes between the prefix and the name.
  std::string delim = "__";
  /// How the prefix is made.
  PrefixGenerator prefix;
  /// Prefix ids and the references to them.
  bool prefix_ids = true;
  /// Prefix class names.
  bool prefix_class_names = true;

  static void describe(auto& record, auto&& member) {
    member("delim", record.delim);
    member("prefix", record.prefix);
    member("prefixIds", record.prefix_ids);
    member("prefixClassNames", record.prefix_class_names);
  }
};

JobResult run(const PrefixIds& options, ast::Context& context);

}  // namespace zuph::optimiser
