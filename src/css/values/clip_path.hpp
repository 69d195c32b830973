#pragma once

#include <optional>
#include <variant>

#include "css/values/basic_shape.hpp"
#include "css/values/geometry_box.hpp"
#include "css/values/url.hpp"
#include "parse/box.hpp"

namespace zuph::css {

/// The value of `clip-path`. `none` by default.
struct ClipPath {
  struct None {
    bool operator==(const None&) const = default;
  };

  struct Shape {
    BasicShape shape;
    GeometryBox box = GeometryBox::Border;

    bool operator==(const Shape&) const = default;
  };

  std::variant<None, Url, GeometryBox, parse::Box<Shape>> value;

  static std::optional<ClipPath> parse(Input& input);

  [[nodiscard]] bool is_none() const { return std::holds_alternative<None>(value); }

  /// The reference to a `<clipPath>`, if that is what this holds.
  [[nodiscard]] const Url* url() const { return std::get_if<Url>(&value); }

  bool operator==(const ClipPath&) const = default;
};

void write(const ClipPath& clip_path, Printer& printer);

void visit_urls(ClipPath& clip_path, UrlVisitor visitor);

}  // namespace zuph::css
