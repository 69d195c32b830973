#pragma once

#include <optional>

#include "css/printer.hpp"
#include "parse/parser.hpp"

namespace zuph::collections {

/// One number for both axes, or one for each: `stdDeviation`, `order`, `radius`.
struct NumberOptionalNumber {
  float first = 0;
  std::optional<float> second = std::nullopt;

  static std::optional<NumberOptionalNumber> parse(parse::Parser& parser);
  bool operator==(const NumberOptionalNumber&) const = default;
};

/// The value of `viewBox`. Its size may be zero or negative.
struct ViewBox {
  float min_x = 0;
  float min_y = 0;
  float width = 0;
  float height = 0;

  static std::optional<ViewBox> parse(parse::Parser& parser);
  bool operator==(const ViewBox&) const = default;
};

/// One item of `keySplines`: the two control points of an easing curve.
struct KeySpline {
  float x1 = 0;
  float y1 = 0;
  float x2 = 0;
  float y2 = 0;

  static std::optional<KeySpline> parse(parse::Parser& parser);
  bool operator==(const KeySpline&) const = default;
};

void write(const NumberOptionalNumber& numbers, css::Printer& printer);
void write(const ViewBox& box, css::Printer& printer);
void write(const KeySpline& spline, css::Printer& printer);

}  // namespace zuph::collections
