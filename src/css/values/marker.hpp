#pragma once

#include <optional>

#include "css/values/url.hpp"

namespace zuph::css {

/// The value of `marker`, `marker-start`, `marker-mid` and `marker-end`.
struct Marker {
  /// Absent for `none`.
  std::optional<Url> url;

  static std::optional<Marker> parse(Input& input);
  bool operator==(const Marker&) const = default;
};

void write(const Marker& marker, Printer& printer);

void visit_urls(Marker& marker, UrlVisitor visitor);

}  // namespace zuph::css
