#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "css/values/length.hpp"
#include "css/values/url.hpp"

namespace zuph::css {

/// The value of `cursor`: images to try in turn, and a keyword to fall back on.
struct Cursor {
  struct Image {
    Url url;
    std::optional<std::array<Number, 2>> hotspot;

    bool operator==(const Image&) const = default;
  };

  std::vector<Image> images;
  /// In lower case.
  std::string_view keyword = "auto";

  static std::optional<Cursor> parse(Input& input);
  bool operator==(const Cursor&) const = default;
};

void write(const Cursor& cursor, Printer& printer);

void visit_urls(Cursor& cursor, UrlVisitor visitor);

}  // namespace zuph::css
