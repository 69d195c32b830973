#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "css/values/angle.hpp"
#include "css/values/color.hpp"
#include "css/values/length.hpp"
#include "css/values/url.hpp"
#include "parse/box.hpp"

namespace zuph::css {

struct Blur {
  Length radius;

  bool operator==(const Blur&) const = default;
};

/// One of the filter functions whose only argument is an amount.
struct ColorAdjustment {
  enum class Kind : std::uint8_t {
    Brightness,
    Contrast,
    Grayscale,
    Invert,
    Opacity,
    Saturate,
    Sepia,
  };

  Kind kind = Kind::Brightness;
  std::variant<Number, Percentage> amount = Number{1};

  bool operator==(const ColorAdjustment&) const = default;
};

struct HueRotate {
  Angle angle;

  bool operator==(const HueRotate&) const = default;
};

struct DropShadow {
  Length x;
  Length y;
  Length blur;
  Color color;

  bool operator==(const DropShadow&) const = default;
};

/// A reference to a `<filter>`, or a function of Filter Effects 1.
using Filter = std::variant<Url, Blur, ColorAdjustment, HueRotate, DropShadow>;

/// The value of `filter`. `none` by default.
struct FilterList {
  struct None {
    bool operator==(const None&) const = default;
  };
  using Filters = parse::Box<std::vector<Filter>>;

  /// A list of one URL, which is what nearly every file has, is held as that `Url`.
  std::variant<None, Url, Filters> value;

  /// Reads filters for as long as it finds them, so this never refuses.
  static std::optional<FilterList> parse(Input& input);

  [[nodiscard]] bool is_none() const { return std::holds_alternative<None>(value); }

  /// Whether this is the list that a blank text gives, which is not `none`.
  [[nodiscard]] bool empty() const {
    const auto* filters = std::get_if<Filters>(&value);
    return filters != nullptr && (*filters)->empty();
  }

  bool operator==(const FilterList&) const = default;
};

/// Leaves out the arguments that have their default value.
void write(const FilterList& list, Printer& printer);

void visit_urls(FilterList& list, UrlVisitor visitor);
void visit_colors(FilterList& list, ColorVisitor visitor);

}  // namespace zuph::css
