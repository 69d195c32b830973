#pragma once

#include <cstdint>
#include <optional>
#include <variant>

#include "css/values/color.hpp"
#include "css/values/url.hpp"
#include "parse/box.hpp"

namespace zuph::css {

enum class PaintKeyword : std::uint8_t { None, ContextFill, ContextStroke };

/// A paint server, and what to paint with if it cannot be found.
struct UrlWithFallback {
  Url url;
  /// Absent for the fallback `none`.
  std::optional<Color> fallback;

  bool operator==(const UrlWithFallback&) const = default;
};

/// The value of `fill` and `stroke`. `none` by default.
struct Paint {
  std::variant<PaintKeyword, Color, Url, parse::Box<UrlWithFallback>> value;

  static std::optional<Paint> parse(Input& input);

  [[nodiscard]] bool is_none() const {
    const auto* keyword = std::get_if<PaintKeyword>(&value);
    return keyword != nullptr && *keyword == PaintKeyword::None;
  }

  /// The colour of a colour paint; never a fallback.
  [[nodiscard]] Color* color() { return std::get_if<Color>(&value); }
  [[nodiscard]] const Color* color() const { return std::get_if<Color>(&value); }

  /// The URL of a paint server, with or without a fallback.
  [[nodiscard]] Url* url();
  [[nodiscard]] const Url* url() const;

  bool operator==(const Paint&) const = default;
};

void write(const Paint& paint, Printer& printer);

void visit_urls(Paint& paint, UrlVisitor visitor);

/// Reaches a fallback colour too.
void visit_colors(Paint& paint, ColorVisitor visitor);

}  // namespace zuph::css
